#pragma once
#include "platform/Math.h"
#include "platform/sdl/SdlFontSet.h"
#include "platform/sdl/TextTextureCache.h"

#include <SDL_rect.h>

#include <string>

struct SDL_Renderer;
class Text;

// Draws labels: size runs, alignment, bold, outline, word-wrap and best fit. Each distinct label is
// rendered once into a texture and reused while it stays on screen.
class SdlTextRenderer {
public:
    SdlTextRenderer(SDL_Renderer* renderer, SdlFontSet& fonts);

    // `box` in screen pixels; `scale` is screen pixels per reference pixel; `color` is the label's
    // colour with tint and fade applied.
    void Draw(const Text& text, const Rect& box, float scale, Color color);
    // The pixels Draw would touch (a label without best fit may reach past its box); empty for none.
    SDL_Rect Reach(const Text& text, const Rect& box, float scale, Color color);
    void EndFrame() { cache_.EndFrame(); }
    size_t CachedTextures() const { return cache_.Size(); }

private:
    // The label's texture (rendered on first use) and where it goes; null when nothing is drawn.
    const TextTextureCache::Entry* Place(const Text& text, const Rect& box, float scale, Color color, SDL_Rect& dst);
    TextTextureCache::Entry Render(const Text& text, int boxW, int boxH, float scale, Color color);

    SDL_Renderer* renderer_;
    SdlFontSet& fonts_;
    TextTextureCache cache_;
};
