/*
 * Opens the font files through SDL_ttf on demand and uses the handles to measure text and turn it
 * into images. Measuring and rendering both go through Font, which keeps one handle for each size,
 * weight and outline until the destructor runs. The first use of a combination opens a file, so
 * even a measuring call can throw.
 */
#include "platform/sdl/SdlFontSet.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {
int ClampSize(int px)
{
    return std::clamp(px, 1, 512);
}

TTF_Font* Open(const std::filesystem::path& file, int px)
{
    TTF_Font* font = TTF_OpenFont(file.c_str(), px);
    if (!font) throw std::runtime_error("Cannot open the font " + file.string() + ": " + TTF_GetError());
    return font;
}
} // namespace

SdlFontSet::SdlFontSet(FontFiles files) : files_(std::move(files))
{
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf failed to start: ") + TTF_GetError());
    // The destructor does not run when a constructor throws, so SDL_ttf has to be shut down here.
    try {
        probe_ = Open(files_.regular, 16);
    } catch (...) {
        TTF_Quit();
        throw;
    }
}

SdlFontSet::~SdlFontSet()
{
    // Each font must be closed before TTF_Quit, which ends the library they depend on.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    TTF_CloseFont(probe_);
    TTF_Quit();
}

TTF_Font* SdlFontSet::Font(int pixelSize, bool bold, int outline)
{
    // Clamping comes before the lookup, so sizes 0 and 1 share one handle, as do 512 and 600.
    auto key = std::make_tuple(ClampSize(pixelSize), bold, std::max(0, outline));
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // Without a bold file the regular one is thickened by SDL_ttf. Style and outline are settings
    // of the handle, which is why variants do not share one.
    bool ownBold = bold && !files_.bold.empty();
    TTF_Font* font = Open(ownBold ? files_.bold : files_.regular, std::get<0>(key));
    if (bold && !ownBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (std::get<2>(key) > 0) TTF_SetFontOutline(font, std::get<2>(key));
    fonts_.emplace(key, font);
    return font;
}

int SdlFontSet::Width(const std::string& utf8, int pixelSize, bool bold)
{
    if (utf8.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(Font(pixelSize, bold, 0), utf8.c_str(), &w, &h);
    return w;
}

int SdlFontSet::LineSkip(int pixelSize, bool bold)
{
    return TTF_FontLineSkip(Font(pixelSize, bold, 0));
}

int SdlFontSet::Ascent(int pixelSize, bool bold)
{
    return TTF_FontAscent(Font(pixelSize, bold, 0));
}

bool SdlFontSet::HasGlyph(uint32_t codepoint) const
{
    return TTF_GlyphIsProvided32(probe_, codepoint) != 0;
}

RgbaImage SdlFontSet::Render(const std::string& utf8, int pixelSize, bool bold, int outline, Rgba colour)
{
    if (utf8.empty()) return {};
    SDL_Color c{colour.r, colour.g, colour.b, colour.a};
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> glyphs(
        TTF_RenderUTF8_Blended(Font(pixelSize, bold, outline), utf8.c_str(), c), SDL_FreeSurface);
    if (!glyphs) return {};
    // RGBA32 means the bytes lie in the order r, g, b, a on any machine, which the copy below
    // relies on.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba(
        SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return {};
    RgbaImage out(rgba->w, rgba->h);
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found by pitch, since SDL may pad them beyond width * 4 bytes.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t* p = row + x * 4;
            out.Set(x, y, {p[0], p[1], p[2], p[3]});
        }
    }
    SDL_UnlockSurface(rgba.get());
    return out;
}
