#pragma once
#include "platform/assets/ArtLibrary.h"
#include "platform/assets/RgbaImage.h"
#include "platform/assets/SpriteRecipe.h"

// Turns recipes into pictures. Every character a layer's map uses must be in the layer's palette;
// otherwise ArtError names the map row's file and line and the palette.
class PixelArtRenderer {
public:
    explicit PixelArtRenderer(const ArtLibrary& library) : library_(library) {}

    RgbaImage Render(const SpriteRecipe& recipe) const;

    // Colours every clear pixel that touches a drawn one: sideways only for an outline, corners too
    // for a glow.
    static void AddRing(RgbaImage& image, Rgba colour, bool withCorners);
    // Smallest rectangle holding every drawn pixel; w = 0 when there is none.
    static void DrawnBounds(const RgbaImage& image, int& x, int& y, int& w, int& h);

private:
    struct Placed {
        const PixelMap* map;
        const Palette* palette;
        int x, y, width;
        const SpriteLayer* layer;
    };
    Placed Place(const SpriteRecipe& recipe, const SpriteLayer& layer) const;
    void Draw(RgbaImage& image, const Placed& p, int dx, int dy) const;
    static int SourceColumn(const Placed& p, int column);

    const ArtLibrary& library_;
};
