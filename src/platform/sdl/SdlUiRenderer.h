#pragma once
#include "platform/Math.h"

#include <SDL_rect.h>

#include <vector>

struct SDL_Renderer;
class Engine;
class Graphic;
class Image;
class SdlTextRenderer;
class SdlTextureStore;
class Slider;
class Text;
class SdlDirtyRegion;
struct UiDrawItem;

// Draws the interface back to front: images (sprite or plain colour, filled, tinted by their
// button), labels and sliders.
class SdlUiRenderer {
public:
    SdlUiRenderer(SDL_Renderer* renderer, SdlTextureStore& textures, SdlTextRenderer& text);
    // Returns the number of interface items drawn.
    int Draw(Engine& engine);
    // Everything, or (clip set) only the items that reach into that rectangle, as AddTo found them.
    int Draw(const std::vector<UiDrawItem>& items, const SDL_Rect* clip = nullptr);
    // Names every item Draw would draw to the dirty region, with the box its pixels can reach.
    void AddTo(SdlDirtyRegion& region, const std::vector<UiDrawItem>& items);
    // Once a drawn frame: label textures not used for a while are freed.
    void EndFrame();

    // The colour a button gives the graphic: the button aimed at it, or the one on its own object
    // that names no other graphic. White when there is none.
    static Color ButtonTint(const Graphic& graphic);

private:
    void DrawImage(const Image& image, const Rect& box, float alpha);
    void DrawSliced(const Image& image, const Rect& box, Color color);
    void DrawText(const Text& text, const Rect& box, float alpha);
    void DrawSlider(const Slider& slider, const Rect& box, float alpha, bool hasBackground);
    void FillRect(const Rect& box, Color color);
    void DrawSprite(const char* id, const Rect& box, Color color, float fill);

    SDL_Renderer* renderer_;
    SdlTextureStore& textures_;
    SdlTextRenderer& text_;
    std::vector<SDL_Rect> reach_; // of each item given to AddTo
};
