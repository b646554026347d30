/*
 * Checks how a bordered picture is cut into source and target rectangles, first as plain
 * arithmetic and then as pixels of a rendered frame. With nine pieces, numbers 0, 4 and 8 are the
 * top left corner, the middle and the bottom right corner.
 */
#include "platform/sdl/NineSlice.h"
#include "OffscreenGame.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {
using R = NineSlice::IntRect;

std::vector<R> Targets(const std::vector<NineSlice::Piece>& pieces)
{
    std::vector<R> out;
    for (const auto& piece : pieces) out.push_back(piece.target);
    return out;
}
} // namespace

TEST(NineSlice, CornersKeepTheFrameEdgesAndMiddleStretch)
{
    // A 24 x 24 texture with a border of 8 has corners of 8 pixels, drawn here 16 wide. The middle
    // gets what is left: 100 - 2 * 16 = 68 by 60 - 2 * 16 = 28.
    const auto pieces = NineSlice::Pieces(24, 24, 8, {0, 0, 100, 60}, 16);
    ASSERT_EQ(pieces.size(), 9u);
    EXPECT_EQ(pieces[0].source, (R{0, 0, 8, 8}));
    EXPECT_EQ(pieces[0].target, (R{0, 0, 16, 16}));
    EXPECT_EQ(pieces[4].source, (R{8, 8, 8, 8}));
    EXPECT_EQ(pieces[4].target, (R{16, 16, 68, 28}));
    EXPECT_EQ(pieces[8].source, (R{16, 16, 8, 8}));
    EXPECT_EQ(pieces[8].target, (R{84, 44, 16, 16}));
}

TEST(NineSlice, ThinBoxesAndOddEdgesLeaveNoGapsOrOverlaps)
{
    struct Case {
        Rect box;
        float frame;
        size_t pieces;
    };
    // A box thinner than two frames loses its middle; fractional edges are shared by neighbours.
    for (const Case& c : {Case{{0, 0, 20, 20}, 16, 4}, Case{{10.4f, 3.6f, 50.2f, 9.8f}, 6, 9},
                          Case{{0, 0, 30, 30}, 0, 1}, Case{{5, 5, 0, 10}, 4, 0}}) {
        const auto pieces = NineSlice::Pieces(24, 24, 8, c.box, c.frame);
        EXPECT_EQ(pieces.size(), c.pieces) << c.box.w << "x" << c.box.h;
        long area = 0;
        for (const R& t : Targets(pieces)) area += static_cast<long>(t.w) * t.h;
        // Edges are rounded, not sizes. In the second case x runs from 10.4 to 60.6, so from 10 to
        // 61, and y from 3.6 to 13.4, so from 4 to 13: 51 * 9 = 459 pixels.
        const long x0 = std::lround(c.box.x), x1 = std::lround(c.box.x + c.box.w);
        const long y0 = std::lround(c.box.y), y1 = std::lround(c.box.y + c.box.h);
        EXPECT_EQ(area, (x1 - x0) * (y1 - y0)) << "the pieces tile the box exactly";
    }
    EXPECT_TRUE(NineSlice::Pieces(0, 24, 8, {0, 0, 10, 10}, 2).empty());
}

TEST(NineSlice, SlicedImageKeepsItsRimThinWhileAStretchedOneSmearsIt)
{
    OffscreenGame g;
    // 3 x 3: a red rim round one green pixel.
    RgbaImage frame(3, 3, {220, 30, 30, 255});
    frame.Set(1, 1, {30, 200, 30, 255});
    g.backend().RegisterTexture("rim", frame);
    auto& canvas = g.MakeCanvas();
    auto image = [&](const char* name, float y, bool sliced) {
        auto& o = GameObject::Create(name, &canvas);
        o.AddComponent<RectTransform>().SetBox({0, 0}, {60, 30}, {0, y}, {0, 0});
        Image& picture = o.AddComponent<Image>();
        picture.sprite = "rim";
        picture.type = Image::Type::Sliced;
        picture.sliceBorder = sliced ? 1 : 0;
        picture.slicePixelSize = 4;
    };
    image("Sliced", 0, true);
    image("Stretched", 100, false);
    const RgbaImage shot = g.Render();
    EXPECT_EQ(shot.At(2, 2).r, 220) << "the rim";
    EXPECT_EQ(shot.At(10, 15).g, 200) << "sliced: the middle starts 4 pixels in";
    EXPECT_EQ(shot.At(57, 27).r, 220);
    // One texture pixel covers 60 / 3 = 20 screen pixels across, so x = 10 is still rim.
    EXPECT_EQ(shot.At(10, 115).r, 220) << "stretched: the rim is a third of the box";
}
