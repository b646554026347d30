/*
 * Checks that a dirty region turns the pieces of a frame into rectangles covering what differs
 * from the frame before. Each case feeds one region a base scene and then a variant of it, relying
 * on the region to remember the last frame between calls. An upper bound on the area keeps a
 * region that returns the whole screen from passing.
 */
#include "platform/sdl/SdlDirtyRegion.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
constexpr int kW = 540, kH = 960;

// The key ties a piece to itself across frames; a changed box means it moved, a changed look that
// it is drawn differently in place.
struct Piece {
    uint64_t key;
    SDL_Rect box;
    uint64_t look;
};

// Changes closes the frame, so all pieces must be added before it; one left out counts as gone.
std::vector<SDL_Rect> Frame(SdlDirtyRegion& region, const std::vector<Piece>& pieces)
{
    for (const Piece& p : pieces) region.Add(p.key, p.box, p.look);
    return region.Changes(kW, kH);
}

// Tests pixel by pixel, so several rectangles may cover a box together. A box wholly off screen
// counts as covered.
bool Covers(const std::vector<SDL_Rect>& rects, const SDL_Rect& box)
{
    SDL_Rect screen{0, 0, kW, kH}, visible;
    if (!SDL_IntersectRect(&box, &screen, &visible)) return true;
    for (int y = visible.y; y < visible.y + visible.h; ++y)
        for (int x = visible.x; x < visible.x + visible.w; ++x) {
            const SDL_Point p{x, y};
            bool in = false;
            for (const SDL_Rect& r : rects) in = in || SDL_PointInRect(&p, &r);
            if (!in) return false;
        }
    return true;
}

int64_t Area(const std::vector<SDL_Rect>& rects)
{
    int64_t a = 0;
    for (const SDL_Rect& r : rects) a += int64_t{r.w} * r.h;
    return a;
}

const std::vector<Piece> kScene = {
    {1, {0, 0, kW, kH}, 10},     // the backdrop
    {2, {100, 200, 72, 72}, 20}, // a mob
    {3, {300, 200, 72, 72}, 30}, // another
    {4, {20, 20, 200, 40}, 40},  // a label
    {5, {530, 950, 40, 40}, 50}, // past the screen's corner
};

struct Case {
    const char* what;
    std::vector<Piece> next;
    std::vector<SDL_Rect> mustCover; // the old and new boxes of what changed
};

class SdlDirtyRegionCases : public ::testing::TestWithParam<Case> {};

TEST_P(SdlDirtyRegionCases, CoversWhatChangedAndLittleElse)
{
    const Case& c = GetParam();
    SdlDirtyRegion region;
    const std::vector<SDL_Rect> first = Frame(region, kScene);
    EXPECT_TRUE(Covers(first, {0, 0, kW, kH})) << "the first frame is new everywhere";

    const std::vector<SDL_Rect> rects = Frame(region, c.next);
    for (const SDL_Rect& box : c.mustCover) EXPECT_TRUE(Covers(rects, box)) << box.x << "," << box.y;
    // At most the whole tiles round each box: never the screen for a small change.
    int64_t tiles = 0;
    // Rounding out to whole tiles adds less than one tile on each side of a box. With nothing to
    // cover the bound is 0, so no area may be returned.
    for (const SDL_Rect& box : c.mustCover)
        tiles += int64_t{box.w + 2 * SdlDirtyRegion::kTile} * (box.h + 2 * SdlDirtyRegion::kTile);
    EXPECT_LE(Area(rects), tiles);
    for (const SDL_Rect& r : rects) {
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.w, kW);
        EXPECT_LE(r.y + r.h, kH);
    }
    // The same frame again changes nothing.
    EXPECT_TRUE(Frame(region, c.next).empty());
}

// An index past the end appends: 9 on the five-piece scene adds a sixth.
std::vector<Piece> With(std::vector<Piece> scene, size_t index, Piece piece)
{
    if (index < scene.size())
        scene[index] = piece;
    else
        scene.push_back(piece);
    return scene;
}

// The index must lie inside the scene. Later pieces shift down but keep their keys, so only the
// erased one reads as changed.
std::vector<Piece> Without(std::vector<Piece> scene, size_t index)
{
    scene.erase(scene.begin() + static_cast<long>(index));
    return scene;
}

// A move lists both boxes, since the old place must be repainted too. At the corner only visible
// parts are listed: x from 530 to 540 leaves 10 pixels.
INSTANTIATE_TEST_SUITE_P(
    Changes, SdlDirtyRegionCases,
    ::testing::Values(
        Case{"nothing", kScene, {}},
        Case{"a mob moves", With(kScene, 1, {2, {110, 190, 72, 72}, 20}), {{100, 200, 72, 72}, {110, 190, 72, 72}}},
        Case{"a label reads otherwise", With(kScene, 3, {4, {20, 20, 200, 40}, 41}), {{20, 20, 200, 40}}},
        Case{"a mob goes", Without(kScene, 2), {{300, 200, 72, 72}}},
        Case{"a sparkle appears", With(kScene, 9, {9, {250, 500, 7, 7}, 90}), {{250, 500, 7, 7}}},
        Case{"a piece past the corner moves",
             With(kScene, 4, {5, {520, 940, 40, 40}, 50}),
             {{530, 950, 10, 10}, {520, 940, 20, 20}}}),
    [](const auto& info) {
        // GoogleTest names allow no spaces, so "a mob moves" becomes "a_mob_moves".
        std::string name = info.param.what;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });
} // namespace
