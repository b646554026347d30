/*
 * Finds the screen areas to redraw by comparing the pieces added this frame with those of the last
 * Changes call. Differences mark tiles on a grid sized afresh each time, and marked tiles are
 * merged into rectangles that do not overlap.
 */
#include "platform/sdl/SdlDirtyRegion.h"

#include <algorithm>

void SdlDirtyRegion::Add(uint64_t key, const SDL_Rect& bounds, uint64_t hash)
{
    now_.push_back({key, {bounds, hash, false}});
}

void SdlDirtyRegion::Mark(const SDL_Rect& box)
{
    if (box.w <= 0 || box.h <= 0) return;
    const int x0 = std::max(0, box.x / kTile), y0 = std::max(0, box.y / kTile);
    // The last pixel counts, not the edge after it: x 10 with width 6 ends at pixel 15 and stays
    // in tile 0.
    const int x1 = std::min(columns_ - 1, (box.x + box.w - 1) / kTile);
    const int y1 = std::min(rows_ - 1, (box.y + box.h - 1) / kTile);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) tiles_[static_cast<size_t>(y) * columns_ + x] = 1;
}

std::vector<SDL_Rect> SdlDirtyRegion::Changes(int width, int height)
{
    columns_ = (width + kTile - 1) / kTile;
    rows_ = (height + kTile - 1) / kTile;
    tiles_.assign(static_cast<size_t>(columns_) * rows_, 0);
    for (auto& [key, piece] : now_) {
        auto it = last_.find(key);
        if (it == last_.end()) {
            Mark(piece.bounds);
            continue;
        }
        Piece& old = it->second;
        old.seen = true;
        const SDL_Rect& a = old.bounds;
        const SDL_Rect& b = piece.bounds;
        if (old.hash != piece.hash || a.x != b.x || a.y != b.y || a.w != b.w || a.h != b.h) {
            Mark(a);
            Mark(b);
        }
    }
    for (const auto& [key, piece] : last_)
        if (!piece.seen) Mark(piece.bounds);
    last_.clear();
    // Pieces arrive with seen false, ready for the next comparison. Keys should be unique within a
    // frame, since emplace keeps only the first of a repeated key.
    for (auto& [key, piece] : now_) last_.emplace(key, piece);
    now_.clear();

    // Runs of marked tiles in each row; a run exactly below one of the row above makes it taller.
    std::vector<SDL_Rect> rects;
    std::vector<size_t> open, stillOpen; // rectangles that end on the row above
    for (int y = 0; y < rows_; ++y) {
        stillOpen.clear();
        for (int x = 0; x < columns_;) {
            if (!tiles_[static_cast<size_t>(y) * columns_ + x]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < columns_ && tiles_[static_cast<size_t>(y) * columns_ + end]) ++end;
            const SDL_Rect run{x * kTile, y * kTile, (end - x) * kTile, kTile};
            auto same = std::find_if(open.begin(), open.end(),
                                     [&](size_t i) { return rects[i].x == run.x && rects[i].w == run.w; });
            // Two marked tiles side by side with the same pair below give one 32 x 32 rectangle.
            if (same != open.end()) {
                rects[*same].h += kTile;
                stillOpen.push_back(*same);
            } else {
                rects.push_back(run);
                stillOpen.push_back(rects.size() - 1);
            }
            x = end;
        }
        open.swap(stillOpen);
    }
    // The grid is rounded up, so edge tiles can overhang: a width of 540 takes 34 columns, and the
    // last, starting at 528, is cut to 12 pixels.
    for (SDL_Rect& r : rects) {
        r.w = std::min(r.w, width - r.x);
        r.h = std::min(r.h, height - r.y);
    }
    return rects;
}
