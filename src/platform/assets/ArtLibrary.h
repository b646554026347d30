#pragma once
#include "platform/assets/ArtStatement.h"
#include "platform/assets/Palette.h"
#include "platform/assets/PixelMap.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The palettes, maps and other statements of a set of art text files.
//
//   # a comment
//   palette NAME [from PARENT]     entries until "end": "C #rrggbb[aa]" or "C clear" for one
//   A #6abe30                      character, "word #rrggbb" for a named colour; a child starts
//   outline #203010                as a copy of its parent, which may live in any file of the
//   end                            same load
//   map NAME [ANCHOR=x,y[,w] ...]  rows until "end", one character a pixel, no spaces; blank
//   ..AA..                         lines are skipped and rows may be indented
//   end
//   anything else                  kept as a statement for the reader (see ArtStatement)
//
// Every fault throws ArtError naming the file and line.
class ArtLibrary {
public:
    // Reads every "*.art" file of the folder in file-name order.
    void LoadDirectory(const std::filesystem::path& dir);
    void LoadFile(const std::filesystem::path& path);
    // `fileName` is only used in messages.
    void LoadText(std::string_view text, const std::string& fileName);

    bool HasPalette(const std::string& name) const { return palettes_.count(name) != 0; }
    bool HasMap(const std::string& name) const { return maps_.count(name) != 0; }
    // Both throw ArtError at the statement's place when the name is unknown.
    const Palette& GetPalette(const std::string& name, const ArtStatement& usedBy) const;
    const PixelMap& GetMap(const std::string& name, const ArtStatement& usedBy) const;
    const std::map<std::string, Palette>& Palettes() const { return palettes_; }
    const std::map<std::string, PixelMap>& Maps() const { return maps_; }
    const std::vector<ArtStatement>& Statements() const { return statements_; }

    // One palette entry as written, before inheritance is applied.
    struct Entry {
        std::string key; // one character, or a colour name
        Rgba colour;
    };
    struct PaletteSource {
        std::string file;
        int line = 0;
        std::string parent;
        std::vector<Entry> entries;
    };

private:
    void Parse(std::string_view text, const std::string& fileName);
    void ResolvePalettes();
    const Palette& Resolve(const std::string& name, std::vector<std::string>& chain);

    std::map<std::string, PaletteSource> sources_;
    std::map<std::string, Palette> palettes_;
    std::map<std::string, PixelMap> maps_;
    std::vector<ArtStatement> statements_;
};
