#pragma once
#include "platform/assets/ArtStatement.h"
#include "platform/assets/Rgba.h"

#include <optional>
#include <string>
#include <vector>

// One map drawn with one palette. With `anchor` set, the map's anchor of that name is put at
// (x, y) and the columns under it are widened or narrowed (at their middle) to `anchorWidth`:
// that is how one helmet fits heads of any width.
struct SpriteLayer {
    std::string map;
    std::string palette;
    int x = 0, y = 0;
    std::string anchor;
    int anchorWidth = 0;
    bool flip = false; // mirrored left to right
};

// How to build one sprite from maps and palettes.
//
// Text form: "sprite ID LAYER... [size=WxH] [outline=COLOUR|none] [glow=COLOUR] [place=bottom]
// [margin=N]" with LAYER = "map:palette" or "map:palette@x,y", mirrored when the map name has a
// leading "~". Without size the sprite is as large
// as its layers. The outline defaults to the first layer palette's "outline" colour, if it has one.
// place=bottom centres the drawn pixels and stands them on the bottom edge, `margin` pixels in.
struct SpriteRecipe {
    std::string id;
    std::vector<SpriteLayer> layers;
    int width = 0, height = 0;
    bool placeBottom = false;
    int margin = 0;
    std::optional<Rgba> outline; // a ring one pixel wide around the drawn pixels
    std::optional<Rgba> glow;    // a second ring outside the outline, corners included
    bool outlineFromPalette = true;
    ArtStatement source; // for messages

    static SpriteRecipe Parse(const ArtStatement& statement);
};
