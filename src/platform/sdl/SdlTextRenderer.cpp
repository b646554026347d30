/*
 * Lays a label out, paints its glyphs into one pixel block and copies that block to the screen as
 * a texture. Draw and Reach both go through Place, which looks the label up by a key built from
 * what shapes its pixels and calls Render only on a miss. Position and opacity are applied at each
 * draw instead, so a label that moves or fades keeps its cache entry.
 */
#include "platform/sdl/SdlTextRenderer.h"

#include "platform/sdl/SdlColor.h"
#include "platform/sdl/SdlTextureStore.h"
#include "platform/sdl/TextLayout.h"
#include "platform/ui/Text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {
uint8_t Byte(float v)
{
    return SdlColor::Byte(v);
}

// 0, 0.5 or 1 along each axis.
Vec2 AnchorOf(TextAnchor a)
{
    // The anchors count row by row, three to a row: value 5 is column 2 of row 1, so {1, 0.5}.
    int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

int OutlineWidth(float scale)
{
    // At least one pixel, so that an outline survives small scales: scale 1 gives 2, while scale
    // 0.2 rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(1.5f * scale)));
}

// Whatever changes the rendered pixels has to be in the key, or different labels would share a
// texture. Vertical alignment and the colour's alpha are left out because Place and Draw apply
// them afterwards.
std::string KeyOf(const Text& t, int boxW, int boxH, float scale, Color c)
{
    std::string key = t.text;
    key += '\x1f';
    key += std::to_string(t.fontSize) + ',' + std::to_string(t.minFontSize) + ',' + std::to_string(t.bestFit) +
           std::to_string(t.bold) + std::to_string(t.richText) + std::to_string(t.outline) + ',' +
           std::to_string(static_cast<int>(t.alignment) % 3) + ',' + std::to_string(boxW) + 'x' + std::to_string(boxH) +
           '@' + std::to_string(std::lround(scale * 1000)) + '#';
    for (float v : {c.r, c.g, c.b}) key += std::to_string(Byte(v)) + ',';
    if (t.outline)
        for (float v : {t.outlineColor.r, t.outlineColor.g, t.outlineColor.b, t.outlineColor.a})
            key += std::to_string(Byte(v)) + ',';
    return key;
}
} // namespace

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, SdlFontSet& fonts) : renderer_(renderer), fonts_(fonts) {}

TextTextureCache::Entry SdlTextRenderer::Render(const Text& text, int boxW, int boxH, float scale, Color color)
{
    TextLayoutInput in;
    in.runs = text.Runs();
    in.fontSize = text.fontSize;
    in.minFontSize = text.minFontSize;
    in.bestFit = text.bestFit;
    in.bold = text.bold;
    in.scale = scale;
    in.boxWidth = boxW;
    in.boxHeight = boxH;
    in.horizontal = AnchorOf(text.alignment).x;
    TextLayout layout = TextLayout::Build(in, fonts_);

    TextTextureCache::Entry entry;
    // Only a best-fit label promises to stay inside its box; others may overflow it, as labels do.
    entry.fits = layout.fits || !text.bestFit;
    entry.padding = text.outline ? OutlineWidth(scale) : 0;
    if (layout.width <= 0 || layout.height <= 0) return entry;
    int pad = entry.padding;
    // The block has room for the ring on every side. Glyphs therefore go in shifted by pad, while
    // the ring's image, already pad wider, goes at the plain layout position.
    RgbaImage block(layout.width + 2 * pad, layout.height + 2 * pad);
    if (pad) {
        Rgba ring{Byte(text.outlineColor.r), Byte(text.outlineColor.g), Byte(text.outlineColor.b),
                  Byte(text.outlineColor.a)};
        // Every ring first, so no ring covers a neighbouring segment's glyphs.
        for (const auto& line : layout.lines)
            for (const auto& s : line.segments)
                block.Draw(fonts_.Render(s.text, s.pixelSize, text.bold, pad, ring), s.x, s.y);
    }
    Rgba fill{Byte(color.r), Byte(color.g), Byte(color.b), 255};
    for (const auto& line : layout.lines)
        for (const auto& s : line.segments)
            block.Draw(fonts_.Render(s.text, s.pixelSize, text.bold, 0, fill), s.x + pad, s.y + pad);
    if (block.CountOpaque() == 0) return entry;
    entry.texture = SdlTextureStore::MakeTexture(renderer_, block.Width(), block.Height(), block.Data());
    entry.width = block.Width();
    entry.height = block.Height();
    return entry;
}

const TextTextureCache::Entry* SdlTextRenderer::Place(const Text& text, const Rect& box, float scale, Color color,
                                                      SDL_Rect& dst)
{
    if (text.text.empty() || color.a <= 0) return nullptr;
    int boxW = static_cast<int>(std::lround(box.w)), boxH = static_cast<int>(std::lround(box.h));
    std::string key = KeyOf(text, boxW, boxH, scale, color);
    const TextTextureCache::Entry* entry = cache_.Find(key);
    if (!entry) entry = &cache_.Put(key, Render(text, boxW, boxH, scale, color));
    if (!entry->texture) return nullptr;

    Vec2 anchor = AnchorOf(text.alignment);
    // Aligns the glyphs without their padding, then takes the padding off, so an outline does not
    // shift the text. With box.x 10, box.w 200, an inner width of 100, a centred anchor and
    // padding 2, dst.x is 60 - 2 = 58.
    int innerW = entry->width - 2 * entry->padding, innerH = entry->height - 2 * entry->padding;
    dst = {static_cast<int>(std::lround(box.x + (box.w - innerW) * anchor.x)) - entry->padding,
           static_cast<int>(std::lround(box.y + (box.h - innerH) * anchor.y)) - entry->padding, entry->width,
           entry->height};
    return entry;
}

SDL_Rect SdlTextRenderer::Reach(const Text& text, const Rect& box, float scale, Color color)
{
    SDL_Rect dst{};
    const TextTextureCache::Entry* entry = Place(text, box, scale, color, dst);
    if (!entry) return {0, 0, 0, 0};
    // Draw cuts a label that does not fit to its box, so the box, rounded the same way, bounds its
    // pixels.
    if (entry->fits) return dst;
    return {static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
            static_cast<int>(std::lround(box.w)), static_cast<int>(std::lround(box.h))};
}

void SdlTextRenderer::Draw(const Text& text, const Rect& box, float scale, Color color)
{
    SDL_Rect dst{};
    const TextTextureCache::Entry* entry = Place(text, box, scale, color, dst);
    if (!entry) return;
    // Set before each copy, because labels that differ only in opacity share one texture.
    SDL_SetTextureAlphaMod(entry->texture, Byte(color.a));
    if (entry->fits) {
        SDL_RenderCopy(renderer_, entry->texture, nullptr, &dst);
        return;
    }
    // Even the smallest size is too big: what does not fit in the box is cut off, within whatever
    // clip the frame already has.
    SDL_Rect clip{static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
                  static_cast<int>(std::lround(box.w)), static_cast<int>(std::lround(box.h))};
    SDL_Rect outer{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    if (clipped) {
        SDL_RenderGetClipRect(renderer_, &outer);
        // The clip has not been changed yet, so leaving here needs no restoring.
        if (!SDL_IntersectRect(&clip, &outer, &clip)) return;
    }
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_RenderCopy(renderer_, entry->texture, nullptr, &dst);
    // A null rectangle turns clipping off, which is the state to return to when none was set.
    SDL_RenderSetClipRect(renderer_, clipped ? &outer : nullptr);
}
