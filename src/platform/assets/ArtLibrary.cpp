/*
 * Reads art text into palettes, maps and leftover statements, then works out palette inheritance.
 * Each load runs a one-pass Parser that writes straight into the library's containers, and
 * palettes are resolved only once all text of that load is parsed, so a parent may stand in a
 * later file than its child. Names are kept across loads, so a second definition throws wherever
 * the first came from. A fault leaves the load as an ArtError, and whatever was stored before it
 * stays stored.
 */
#include "platform/assets/ArtLibrary.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace {

// '\r' is stripped at the end only, so files with "\r\n" line ends read the same as those with
// "\n". The result is a view into `s`, not a copy.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Runs of blanks count as one separator, so no word is empty and a blank line gives an empty
// vector. Words are copied out because statements outlive the text they came from.
std::vector<std::string> Words(std::string_view s)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        // Trailing blanks leave `start` at the end of the text; without the test an empty word
        // would be added.
        if (i > start) out.emplace_back(s.substr(start, i - start));
    }
    return out;
}

// Turns "3,4,5" into {3, 4, 5}. Blanks, an empty part ("3,,5"), a leading '+' and a number too big
// for int all fail; after a failure `out` may still hold the numbers before the bad part.
bool ParseInts(std::string_view text, std::vector<int>& out)
{
    out.clear();
    while (true) {
        size_t comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        int v = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        // from_chars stops quietly at the first character it can't use, so the end check is what
        // rejects "3a".
        if (ec != std::errc() || end != part.data() + part.size() || part.empty()) return false;
        out.push_back(v);
        if (comma == std::string_view::npos) return true;
        text.remove_prefix(comma + 1);
    }
}

// Makes one pass over one text. The block parsers pull their own lines through NextLine, sharing
// pos_ and lineNo_ with Run, so Run carries on right after a block's "end". The text is held as a
// view and the containers as references, so both must outlive the parser.
class Parser {
public:
    Parser(std::string_view text, const std::string& file, std::map<std::string, ArtLibrary::PaletteSource>& palettes,
           std::map<std::string, PixelMap>& maps, std::vector<ArtStatement>& statements)
        : text_(text), file_(file), palettes_(palettes), maps_(maps), statements_(statements)
    {
    }

    void Run()
    {
        std::string_view line;
        while (NextLine(line)) {
            line = Trim(line);
            // Skipping empty lines here also guarantees that words[0] below exists.
            if (line.empty() || line.front() == '#') continue;
            auto words = Words(line);
            if (words[0] == "palette")
                ParsePalette(words);
            else if (words[0] == "map")
                ParseMap(words);
            else if (words[0] == "end")
                throw Error("\"end\" without a palette or map");
            else
                statements_.push_back(ArtStatement{file_, lineNo_, std::move(words)});
        }
    }

private:
    bool NextLine(std::string_view& line)
    {
        // A final newline ends the last line and does not start another: "a\n" is one line,
        // "a\n\n" is two. Without a final newline, pos_ ends one past the size, which the first
        // test catches.
        if (pos_ > text_.size() || (pos_ == text_.size() && (text_.empty() || text_.back() == '\n'))) return false;
        size_t nl = text_.find('\n', pos_);
        if (nl == std::string_view::npos) nl = text_.size();
        line = text_.substr(pos_, nl - pos_);
        pos_ = nl + 1;
        // Blank and comment lines are counted too, so lineNo_ is the number of the line just
        // returned, starting at 1.
        ++lineNo_;
        return true;
    }

    ArtError Error(const std::string& what) const { return ArtError(file_, lineNo_, what); }

    std::string Where(const std::string& file, int line) const { return file + ":" + std::to_string(line); }

    void ParsePalette(const std::vector<std::string>& words)
    {
        if (words.size() != 2 && !(words.size() == 4 && words[2] == "from"))
            throw Error("expected \"palette NAME\" or \"palette NAME from PARENT\"");
        const std::string& name = words[1];
        if (auto it = palettes_.find(name); it != palettes_.end())
            throw Error("palette '" + name + "' is already defined at " + Where(it->second.file, it->second.line));
        ArtLibrary::PaletteSource source;
        source.file = file_;
        source.line = lineNo_;
        if (words.size() == 4) source.parent = words[3];
        std::string_view line;
        while (NextLine(line)) {
            line = Trim(line);
            // Since '#' starts a comment here, it can't be the character of an entry.
            if (line.empty() || line.front() == '#') continue;
            auto entry = Words(line);
            // Only a lone "end" closes the block; "end #203010" defines a colour named "end".
            if (entry.size() == 1 && entry[0] == "end") {
                // Stored only at "end", so a palette with a fault in it never reaches the library.
                palettes_.emplace(name, std::move(source));
                return;
            }
            if (entry.size() != 2) throw Error("expected \"CHARACTER COLOUR\" in palette '" + name + "'");
            auto colour = Rgba::Parse(entry[1]);
            if (!colour) throw Error("bad colour '" + entry[1] + "' (use #rrggbb, #rrggbbaa or clear)");
            if (entry[0] == ".") throw Error("'.' is always clear and cannot be redefined");
            // Entries keep their written order, so when a key is repeated the later one wins in
            // Resolve.
            source.entries.push_back({entry[0], *colour});
        }
        // By now lineNo_ is at the end of the text, so the header's line is reported instead.
        throw ArtError(file_, source.line, "palette '" + name + "' has no \"end\"");
    }

    void ParseMap(const std::vector<std::string>& words)
    {
        if (words.size() < 2) throw Error("expected \"map NAME\"");
        PixelMap map;
        map.name = words[1];
        map.file = file_;
        map.line = lineNo_;
        if (auto it = maps_.find(map.name); it != maps_.end())
            throw Error("map '" + map.name + "' is already defined at " + Where(it->second.file, it->second.line));
        for (size_t i = 2; i < words.size(); ++i) {
            size_t eq = words[i].find('=');
            std::vector<int> v;
            // A word such as "hand=3,4,5" gives x=3, y=4, w=5; "hand=3,4" gives w=0, which the
            // renderer refuses when a layer is pinned to that anchor.
            if (eq == std::string::npos || !ParseInts(std::string_view(words[i]).substr(eq + 1), v) || v.size() < 2 ||
                v.size() > 3)
                throw Error("bad anchor '" + words[i] + "' (use NAME=x,y or NAME=x,y,w)");
            map.anchors[words[i].substr(0, eq)] = MapAnchor{v[0], v[1], v.size() == 3 ? v[2] : 0};
        }
        const int headerLine = lineNo_;
        std::string_view line;
        while (NextLine(line)) {
            line = Trim(line);
            // Unlike in palettes, a line starting with '#' is a row of pixels here, not a comment.
            if (line.empty()) continue;
            if (line == "end") {
                if (map.rows.empty()) throw Error("map '" + map.name + "' has no rows");
                maps_.emplace(map.name, std::move(map));
                return;
            }
            if (line.find_first_of(" \t") != std::string_view::npos)
                throw Error("row of map '" + map.name + "' contains a space");
            // Equal rows are what let PixelMap take its width from the first row and index any row
            // with the same x.
            if (!map.rows.empty() && line.size() != map.rows[0].size())
                throw Error("row of map '" + map.name + "' is " + std::to_string(line.size()) +
                            " wide, the first row is " + std::to_string(map.rows[0].size()));
            map.rows.emplace_back(line);
            // Blank lines between rows are skipped, so a row's source line can't be worked out
            // from the header and is kept beside it.
            map.rowLines.push_back(lineNo_);
        }
        throw ArtError(file_, headerLine, "map '" + map.name + "' has no \"end\"");
    }

    std::string_view text_;
    std::string file_;
    std::map<std::string, ArtLibrary::PaletteSource>& palettes_;
    std::map<std::string, PixelMap>& maps_;
    std::vector<ArtStatement>& statements_;
    size_t pos_ = 0;
    int lineNo_ = 0;
};

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ArtError(path.string(), 0, "cannot open art file");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

void ArtLibrary::LoadDirectory(const std::filesystem::path& dir)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) throw ArtError(dir.string(), 0, "art folder not found");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ".art") files.push_back(entry.path());
    // Directory iteration has no set order; sorting fixes the order of statements and which of two
    // duplicates is reported.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) Parse(ReadFile(f), f.string());
    ResolvePalettes();
}

void ArtLibrary::LoadFile(const std::filesystem::path& path)
{
    Parse(ReadFile(path), path.string());
    ResolvePalettes();
}

void ArtLibrary::LoadText(std::string_view text, const std::string& fileName)
{
    Parse(text, fileName);
    ResolvePalettes();
}

void ArtLibrary::Parse(std::string_view text, const std::string& fileName)
{
    Parser(text, fileName, sources_, maps_, statements_).Run();
}

// Goes over every source, including those of earlier loads, but Resolve returns at once for
// palettes already built.
void ArtLibrary::ResolvePalettes()
{
    for (const auto& [name, source] : sources_) {
        std::vector<std::string> chain;
        Resolve(name, chain);
    }
}

// Builds the parent first, copies it, then applies the palette's own entries on top: if the parent
// has A and B and the child defines only A, the child gets its own A and the parent's B. The
// returned reference stays valid while more palettes are added, because std::map does not move its
// elements.
const Palette& ArtLibrary::Resolve(const std::string& name, std::vector<std::string>& chain)
{
    if (auto done = palettes_.find(name); done != palettes_.end()) return done->second;
    const PaletteSource& source = sources_.at(name);
    // `chain` holds the palettes still being built. With "a from b" and "b from a", the walk a, b,
    // a meets a again and throws; without this test it would recurse without end.
    if (std::find(chain.begin(), chain.end(), name) != chain.end())
        throw ArtError(source.file, source.line, "palette '" + name + "' comes from itself");
    chain.push_back(name);
    Palette palette;
    if (!source.parent.empty()) {
        if (!sources_.count(source.parent))
            throw ArtError(source.file, source.line,
                           "palette '" + name + "' comes from unknown palette '" + source.parent + "'");
        palette = Resolve(source.parent, chain);
    }
    // Must follow the copy, which brought along the parent's name, file and line.
    palette.name = name;
    palette.file = source.file;
    palette.line = source.line;
    for (const auto& e : source.entries) {
        if (e.key.size() == 1)
            palette.Define(e.key[0], e.colour);
        else
            palette.SetNamed(e.key, e.colour);
    }
    return palettes_.emplace(name, std::move(palette)).first->second;
}

const Palette& ArtLibrary::GetPalette(const std::string& name, const ArtStatement& usedBy) const
{
    auto it = palettes_.find(name);
    if (it == palettes_.end()) throw usedBy.Error("unknown palette '" + name + "'");
    return it->second;
}

const PixelMap& ArtLibrary::GetMap(const std::string& name, const ArtStatement& usedBy) const
{
    auto it = maps_.find(name);
    if (it == maps_.end()) throw usedBy.Error("unknown map '" + name + "'");
    return it->second;
}
