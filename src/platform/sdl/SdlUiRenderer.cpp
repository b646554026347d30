/*
 * Walks the interface's draw list in order and turns each item's images, labels and slider into
 * fills and texture copies. For a partial redraw AddTo goes first: it reports each visible item's
 * look and extent to the dirty region and keeps the extents in reach_. Draw with a clip then reads
 * them by index, so it needs the same list in the same order. Drawing from the engine also ends
 * the frame; callers of the list version call EndFrame themselves.
 */
#include "platform/sdl/SdlUiRenderer.h"

#include "platform/Engine.h"
#include "platform/sdl/FrameFingerprint.h"
#include "platform/sdl/NineSlice.h"
#include "platform/sdl/SdlColor.h"
#include "platform/sdl/SdlDirtyRegion.h"
#include "platform/sdl/SdlTextRenderer.h"
#include "platform/sdl/SdlTextureStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>

namespace {
Color WithAlpha(Color c, float alpha)
{
    c.a *= alpha;
    return c;
}

float CanvasScale(const GameObject& object)
{
    auto* canvas = object.GetComponentInParent<Canvas>();
    return canvas ? canvas->RootCanvas()->ScaleFactor() : 1.f;
}
} // namespace

SdlUiRenderer::SdlUiRenderer(SDL_Renderer* renderer, SdlTextureStore& textures, SdlTextRenderer& text)
    : renderer_(renderer), textures_(textures), text_(text)
{
}

// Searches from the graphic's own object up through its parents, and the first matching button
// wins. A button without a target tints only graphics on its own object, not those on its
// children.
Color SdlUiRenderer::ButtonTint(const Graphic& graphic)
{
    for (const GameObject* o = &graphic.gameObject(); o; o = o->parent())
        for (Button* b : o->GetComponents<Button>())
            if (b->targetGraphic == &graphic || (!b->targetGraphic && o == &graphic.gameObject()))
                return b->CurrentTint();
    return Color::White();
}

int SdlUiRenderer::Draw(Engine& engine)
{
    const int drawn = Draw(engine.ui().DrawList());
    EndFrame();
    return drawn;
}

void SdlUiRenderer::EndFrame()
{
    text_.EndFrame();
}

void SdlUiRenderer::AddTo(SdlDirtyRegion& region, const std::vector<UiDrawItem>& items)
{
    // Kept in step with the list: an invisible item leaves an empty rectangle, which intersects
    // nothing, so later indices still line up.
    reach_.assign(items.size(), SDL_Rect{0, 0, 0, 0});
    // Key of the visible item before this one. It goes into each look, so a change of drawing
    // order shows even when the item itself is unchanged.
    uint64_t before = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const UiDrawItem& item = items[i];
        if (item.alpha <= 0) continue;
        FrameFingerprint look;
        SDL_Rect box = SdlColor::Snap(item.screenRect);
        look.Add(box);
        look.Add(item.alpha);
        // A pixel either way for rounding.
        SDL_Rect reach{box.x - 1, box.y - 1, box.w + 2, box.h + 2};
        bool hasImage = false;
        for (auto* image : item.object->GetComponents<Image>())
            if (image->enabled()) {
                hasImage = true;
                look.Add(image->sprite);
                look.Add(SdlColor::Of(SdlColor::Multiply(image->color, ButtonTint(*image))));
                look.Add(static_cast<int>(image->type) | int{image->preserveAspect} << 4 | image->sliceBorder << 8);
                look.Add(image->fillAmount);
                look.Add(image->slicePixelSize);
                // DrawSliced multiplies its frame by the canvas scale; the other image paths do
                // not read it.
                if (image->type == Image::Type::Sliced) look.Add(CanvasScale(image->gameObject()));
            }
        for (auto* text : item.object->GetComponents<Text>())
            if (text->enabled()) {
                // The same colour and scale as DrawText passes on, so Reach measures the label
                // that will be drawn.
                const Color colour = WithAlpha(SdlColor::Multiply(text->color, ButtonTint(*text)), item.alpha);
                const float scale = CanvasScale(text->gameObject());
                look.Add(text->text);
                look.Add(SdlColor::Of(colour));
                look.Add(SdlColor::Of(text->outlineColor));
                // The font size starts at bit 16, the smallest size at bit 4, and four flags lie
                // below: size 24, minimum 12 and bold give 1572864 + 192 + 1 = 1573057.
                look.Add(text->fontSize << 16 | text->minFontSize << 4 | int{text->bold} | int{text->richText} << 1 |
                         int{text->bestFit} << 2 | int{text->outline} << 3);
                look.Add(static_cast<int>(text->alignment));
                look.Add(scale);
                const SDL_Rect drawn = text_.Reach(*text, item.screenRect, scale, colour);
                if (drawn.w > 0 && drawn.h > 0) SDL_UnionRect(&reach, &drawn, &reach);
            }
        if (auto* slider = item.object->GetComponent<Slider>(); slider && slider->enabled()) {
            look.Add(slider->normalizedValue());
            look.Add(slider->fillSprite);
            look.Add(SdlColor::Of(slider->backgroundColor));
            look.Add(SdlColor::Of(slider->fillColor));
            // These decide whether DrawSlider paints a knob and a background, so both belong to
            // the look.
            look.Add(int{slider->interactable} | int{hasImage} << 1);
            // The knob stands out of the bar.
            const int out = box.h + 2;
            // A wide margin: for a box 20 high the knob is 12 wide and 28 high, so it sticks out
            // by at most 6 sideways and 4 above, against 22 here.
            const SDL_Rect knob{reach.x - out, reach.y - out, reach.w + 2 * out, reach.h + 2 * out};
            reach = knob;
        }
        look.Add(before);
        // The top bit keeps an interface item's key apart from every world piece's.
        const auto key = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(item.object)) | 1ull << 63;
        region.Add(key, reach, look.Value());
        reach_[i] = reach;
        before = key;
    }
}

int SdlUiRenderer::Draw(const std::vector<UiDrawItem>& items, const SDL_Rect* clip)
{
    int drawn = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const UiDrawItem& item = items[i];
        if (item.alpha <= 0) continue;
        // The clip only selects items; a chosen one is issued whole. An item past the end of the
        // last AddTo list has no known reach and is skipped.
        if (clip && (i >= reach_.size() || !SDL_HasIntersection(&reach_[i], clip))) continue;
        bool hasImage = false;
        for (auto* image : item.object->GetComponents<Image>())
            if (image->enabled()) {
                DrawImage(*image, item.screenRect, item.alpha);
                hasImage = true;
            }
        for (auto* text : item.object->GetComponents<Text>())
            if (text->enabled()) DrawText(*text, item.screenRect, item.alpha);
        if (auto* slider = item.object->GetComponent<Slider>(); slider && slider->enabled())
            DrawSlider(*slider, item.screenRect, item.alpha, hasImage);
        ++drawn;
    }
    return drawn;
}

void SdlUiRenderer::FillRect(const Rect& box, Color color)
{
    if (color.a <= 0 || box.w <= 0 || box.h <= 0) return;
    SDL_Color c = SdlColor::Of(color);
    SDL_Rect r = SdlColor::Snap(box);
    // The blend mode is shared renderer state, and the layer cache leaves it at none after
    // building a texture, so each fill sets it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &r);
}

void SdlUiRenderer::DrawSprite(const char* id, const Rect& box, Color color, float fill)
{
    SDL_Texture* texture = textures_.Lookup(id);
    if (!texture || color.a <= 0) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Source and target are both cut at the right, so the picture is not squeezed: a texture 64
    // wide at fill 0.25 in a box 200 wide puts 16 columns on 50 pixels. At least one column is
    // kept for tiny fills.
    SDL_Rect src{0, 0, std::max(1, static_cast<int>(tw * fill + 0.5f)), th};
    SDL_Rect dst = SdlColor::Snap(box.x, box.y, box.w * fill, box.h);
    if (dst.w <= 0 || dst.h <= 0) return;
    SDL_Color c = SdlColor::Of(color);
    textures_.Tint(texture, c.r, c.g, c.b, c.a);
    SDL_RenderCopy(renderer_, texture, &src, &dst);
}

void SdlUiRenderer::DrawImage(const Image& image, const Rect& box, float alpha)
{
    Color color = WithAlpha(SdlColor::Multiply(image.color, ButtonTint(image)), alpha);
    float fill = image.type == Image::Type::Filled ? Clamp01(image.fillAmount) : 1.f;
    if (fill <= 0) return;
    if (image.sprite.empty()) {
        FillRect({box.x, box.y, box.w * fill, box.h}, color);
        return;
    }
    // Slicing wins over preserveAspect. An unregistered sprite takes neither path and reaches
    // DrawSprite, where Lookup gives the placeholder.
    if (image.type == Image::Type::Sliced && image.sliceBorder > 0 && textures_.Has(image.sprite)) {
        DrawSliced(image, box, color);
        return;
    }
    Rect target = box;
    if (image.preserveAspect && textures_.Has(image.sprite)) {
        int tw = 0, th = 0;
        SDL_QueryTexture(textures_.Lookup(image.sprite), nullptr, nullptr, &tw, &th);
        // The smaller ratio fits the whole picture: a 50x50 texture in a 200x100 box gives k =
        // min(4, 2) = 2, so it becomes 100x100 with 50 free on each side. The fill then cuts this
        // fitted width.
        float k = std::min(box.w / tw, box.h / th);
        target = {box.x + (box.w - tw * k) / 2, box.y + (box.h - th * k) / 2, tw * k, th * k};
    }
    DrawSprite(image.sprite.c_str(), target, color, fill);
}

void SdlUiRenderer::DrawSliced(const Image& image, const Rect& box, Color color)
{
    SDL_Texture* texture = textures_.Lookup(image.sprite);
    if (color.a <= 0) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Border thickness on screen: 8 texture pixels at slicePixelSize 2 and canvas scale 1.5 make
    // 24.
    const float frame = image.sliceBorder * image.slicePixelSize * CanvasScale(image.gameObject());
    SDL_Color c = SdlColor::Of(color);
    textures_.Tint(texture, c.r, c.g, c.b, c.a);
    for (const NineSlice::Piece& piece : NineSlice::Pieces(tw, th, image.sliceBorder, box, frame)) {
        const SDL_Rect src{piece.source.x, piece.source.y, piece.source.w, piece.source.h};
        const SDL_Rect dst{piece.target.x, piece.target.y, piece.target.w, piece.target.h};
        SDL_RenderCopy(renderer_, texture, &src, &dst);
    }
}

void SdlUiRenderer::DrawText(const Text& text, const Rect& box, float alpha)
{
    Color color = WithAlpha(SdlColor::Multiply(text.color, ButtonTint(text)), alpha);
    text_.Draw(text, box, CanvasScale(text.gameObject()), color);
}

void SdlUiRenderer::DrawSlider(const Slider& slider, const Rect& box, float alpha, bool hasBackground)
{
    // An image on the slider's own object already is its background.
    if (!hasBackground) FillRect(box, WithAlpha(slider.backgroundColor, alpha));
    float value = Clamp01(slider.normalizedValue());
    if (!slider.fillSprite.empty()) {
        // The sprite keeps its own colours; fillColor applies only to the plain bar.
        if (value > 0) DrawSprite(slider.fillSprite.c_str(), box, WithAlpha(Color::White(), alpha), value);
    } else {
        FillRect({box.x, box.y, box.w * value, box.h}, WithAlpha(slider.fillColor, alpha));
    }
    if (slider.interactable) {
        // A knob shows that the bar can be dragged.
        float kw = std::max(6.f, box.h * 0.6f), kh = box.h * 1.4f;
        // Centred on the end of the fill: in a box 200 wide and 20 high at value 0.25, the knob
        // spans 44 to 56 from the left edge and starts 4 above the top.
        Rect knob{box.x + box.w * value - kw / 2, box.y + (box.h - kh) / 2, kw, kh};
        FillRect(knob, WithAlpha(Color::Rgb(240, 240, 240), alpha));
    }
}
