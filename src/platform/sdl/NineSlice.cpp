/*
 * Cuts sprite and box into three columns and three rows with one helper, then pairs the cells by
 * position.
 */
#include "platform/sdl/NineSlice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// The four edges along one axis: start, end of the first border, start of the last, end.
std::array<int, 4> Cuts(int start, int end, int border)
{
    // At most half the length, so the inner cuts never cross: a span of 5 with border 4 gets 2,
    // and cuts 0, 2, 3, 5.
    border = std::clamp(border, 0, (end - start) / 2);
    return {start, start + border, end - border, end};
}
} // namespace

std::vector<NineSlice::Piece> NineSlice::Pieces(int width, int height, int border, const Rect& box, float targetBorder)
{
    std::vector<Piece> pieces;
    if (width <= 0 || height <= 0) return pieces;
    const int x0 = static_cast<int>(std::lround(box.x)), x1 = static_cast<int>(std::lround(box.x + box.w));
    const int y0 = static_cast<int>(std::lround(box.y)), y1 = static_cast<int>(std::lround(box.y + box.h));
    if (x1 <= x0 || y1 <= y0) return pieces;

    // Counting from size - 1 leaves the middle at least one pixel to stretch: a sprite 8 pixels
    // wide allows a border of 3 and keeps 2.
    const int sourceBorder = std::clamp(border, 0, std::min((width - 1) / 2, (height - 1) / 2));
    const int frame = std::max(0, static_cast<int>(std::lround(targetBorder)));
    const auto sx = Cuts(0, width, sourceBorder), sy = Cuts(0, height, sourceBorder);
    const auto tx = Cuts(x0, x1, frame), ty = Cuts(y0, y1, frame);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            Piece piece;
            piece.source = {sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
            piece.target = {tx[column], ty[row], tx[column + 1] - tx[column], ty[row + 1] - ty[row]};
            // With a target frame of 0, for example, only the middle piece remains.
            if (piece.source.w > 0 && piece.source.h > 0 && piece.target.w > 0 && piece.target.h > 0)
                pieces.push_back(piece);
        }
    return pieces;
}
