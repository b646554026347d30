#pragma once
#include "platform/assets/RgbaImage.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/ITextMetrics.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

// The interface font opened at every size in use (regular, bold, and outlined variants).
class SdlFontSet : public ITextMetrics {
public:
    // Throws std::runtime_error when the file cannot be opened as a font.
    explicit SdlFontSet(FontFiles files);
    ~SdlFontSet() override;
    SdlFontSet(const SdlFontSet&) = delete;
    SdlFontSet& operator=(const SdlFontSet&) = delete;

    int Width(const std::string& utf8, int pixelSize, bool bold) override;
    int LineSkip(int pixelSize, bool bold) override;
    int Ascent(int pixelSize, bool bold) override;

    // Anti-aliased glyphs in `colour` (straight alpha). With outline > 0, the ring around the glyphs
    // alone, `outline` pixels wider on every side.
    RgbaImage Render(const std::string& utf8, int pixelSize, bool bold, int outline, Rgba colour);
    bool HasGlyph(uint32_t codepoint) const;
    const FontFiles& Files() const { return files_; }

private:
    TTF_Font* Font(int pixelSize, bool bold, int outline);

    FontFiles files_;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
    TTF_Font* probe_ = nullptr;
};
