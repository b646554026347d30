#pragma once
#include <SDL_rect.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

// What changed on screen since the frame drawn last. Each frame the renderers name every piece they
// would draw (a key that stays with the piece, the box its pixels can reach, a hash of how it looks and
// of what is drawn just before it); a piece that appeared, went, moved or looks different marks its old
// and its new box. The marks are gathered on a grid of square tiles into a few rectangles, and only
// those are drawn again: whatever reaches into a rectangle is drawn there, in order, from the background.
//
//   region.Add(key, bounds, hash);             // every piece, every frame, in drawing order
//   std::vector<SDL_Rect> redraw = region.Changes(width, height);
//   // empty: the picture on screen is this frame's; else draw, clipped to each rectangle
class SdlDirtyRegion {
public:
    static constexpr int kTile = 16; // pixels

    void Add(uint64_t key, const SDL_Rect& bounds, uint64_t hash);
    // Compares this frame's pieces with the last frame's and makes them the last. The rectangles cover
    // every changed pixel and are inside the screen.
    std::vector<SDL_Rect> Changes(int width, int height);
    // Forgets the last frame, so that the next Changes covers every piece (after a full redraw it is not
    // needed: Changes already remembers).
    void Forget() { last_.clear(); }

private:
    struct Piece {
        SDL_Rect bounds;
        uint64_t hash;
        bool seen;
    };
    void Mark(const SDL_Rect& box);

    std::unordered_map<uint64_t, Piece> last_;
    std::vector<std::pair<uint64_t, Piece>> now_;
    std::vector<uint8_t> tiles_;
    int columns_ = 0, rows_ = 0;
};
