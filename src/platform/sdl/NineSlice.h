#pragma once
#include "platform/Math.h"

#include <vector>

// The nine pieces of a sliced sprite: the corners keep their size, the edges stretch along their side
// and the middle both ways, so a small pixel-art frame makes a box of any size without smearing its rim.
class NineSlice {
public:
    struct IntRect {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const IntRect&) const = default;
    };
    struct Piece {
        IntRect source;
        IntRect target;
    };

    // A sprite of `width` x `height` pixels whose outer `border` pixels are the frame, drawn into `box`
    // (screen pixels) with a frame `targetBorder` pixels thick. A frame thicker than half the sprite or the
    // box is thinned to fit; pieces with nothing to draw are left out. Edges are rounded once and shared,
    // so neighbouring pieces never leave a seam.
    static std::vector<Piece> Pieces(int width, int height, int border, const Rect& box, float targetBorder);
};
