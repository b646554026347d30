/*
 * Checks the camera size and offset that WorldViewFit::Fit returns for a screen and its safe area.
 * The first test pins the result at the reference size; the second projects the edges of the world
 * content back to pixels and compares them with the band left free by the interface rows.
 */
#include "scenes/world/WorldViewFit.h"
#include "scenes/world/WorldLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using L = WorldLayout;

TEST(WorldViewFit, AtTheReferenceSizeAUnitIsFiftyPixelsAndTheCameraStaysPut)
{
    const WorldViewFit::View view = WorldViewFit::Fit(540, 960, {0, 0, 540, 960});
    // 960 pixels over a view 2 * 9.6 units high make 50 pixels per unit.
    EXPECT_FLOAT_EQ(view.orthographicSize, 9.6f);
    EXPECT_NEAR(view.offset.x, 0, 1e-5);
    EXPECT_NEAR(view.offset.y, 0, 1e-5);
}

// Wherever the screen, the content band lands between the read-outs and the spawn row, inside the safe
// area, and fills it one way.
TEST(WorldViewFit, TheContentFitsBetweenTheInterfaceRowsInsideTheSafeArea)
{
    struct Case {
        const char* name;
        float width, height;
        Rect safe;
    };
    // Safe areas are x, y, width and height, with y counted from the top: the notched phone loses
    // 120 pixels above and 2340 - 120 - 2150 = 70 below.
    const Case cases[] = {
        {"tall phone", 1080, 2340, {0, 0, 1080, 2340}},
        {"notched phone", 1080, 2340, {0, 120, 1080, 2150}},
        {"reference with insets", 540, 960, {0, 80, 540, 830}},
        {"landscape window", 900, 700, {0, 0, 900, 700}},
        {"tablet with side insets", 1536, 2048, {60, 0, 1416, 2048}},
    };
    for (const Case& c : cases) {
        const WorldViewFit::View view = WorldViewFit::Fit(c.width, c.height, c.safe);
        const float ppu = c.height / (2 * view.orthographicSize);
        const auto sx = [&](float x) { return c.width / 2 + (x - view.offset.x) * ppu; };
        // World y grows upwards and screen y downwards, hence the subtraction here where sx adds.
        const auto sy = [&](float y) { return c.height / 2 - (y - view.offset.y) * ppu; };
        const float scale = std::min(c.width / L::kReferenceWidth, c.height / L::kReferenceHeight);
        const float bandTop = c.safe.y + L::kTopInterfacePixels * scale;
        const float bandBottom = c.safe.y + c.safe.h - L::kBottomInterfacePixels * scale;
        const float left = sx(-L::kContentWidth / 2), right = sx(L::kContentWidth / 2);
        const float top = sy(L::kContentTop), bottom = sy(L::kContentBottom);
        EXPECT_GE(left, c.safe.x - 0.5f) << c.name;
        EXPECT_LE(right, c.safe.x + c.safe.w + 0.5f) << c.name;
        EXPECT_GE(top, bandTop - 0.5f) << c.name;
        EXPECT_LE(bottom, bandBottom + 0.5f) << c.name;
        // The zoom is the same both ways, so in general only one side can fill the band; half a
        // pixel allows for rounding.
        const bool fillsWidth = std::abs((right - left) - c.safe.w) < 0.5f;
        const bool fillsHeight = std::abs((bottom - top) - (bandBottom - bandTop)) < 0.5f;
        EXPECT_TRUE(fillsWidth || fillsHeight) << c.name;
        // Centred in the band.
        EXPECT_NEAR((left + right) / 2, c.safe.x + c.safe.w / 2, 0.5f) << c.name;
        EXPECT_NEAR((top + bottom) / 2, (bandTop + bandBottom) / 2, 0.5f) << c.name;
    }
}
} // namespace
