#include "scenes/art/ColourVision.h"
#include "scenes/art/ArtNames.h"
#include "scenes/art/SpriteFactory.h"
#include "scenes/art/SpriteIds.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

namespace {
RgbaImage Filled(Rgba colour)
{
    RgbaImage image(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) image.Set(x, y, colour);
    return image;
}
} // namespace

TEST(ColourVisionTest, RedAndGreenMeetForARedGreenBlindPlayerWhileGreysStay)
{
    // A red and a green a red-green blind player confuses (the same lightness to a dichromat).
    const Rgba red = Rgba::Opaque(200, 70, 40), green = Rgba::Opaque(110, 130, 40);
    const double seen = ColourVision::Difference(Filled(red), Filled(green));
    for (ColourVision::Kind kind : {ColourVision::Kind::Deuteranopia, ColourVision::Kind::Protanopia}) {
        const double blind = ColourVision::Difference(ColourVision::Simulate(Filled(red), kind),
                                                      ColourVision::Simulate(Filled(green), kind));
        EXPECT_LT(blind, seen / 2);
        for (Rgba grey : {Rgba::Opaque(0, 0, 0), Rgba::Opaque(255, 255, 255)}) {
            const Rgba out = ColourVision::Simulate(grey, kind);
            EXPECT_NEAR(out.r, grey.r, 2);
            EXPECT_NEAR(out.g, grey.g, 2);
            EXPECT_NEAR(out.b, grey.b, 2);
        }
    }
    EXPECT_EQ(ColourVision::Simulate(red, ColourVision::Kind::Normal), red);
    EXPECT_EQ(ColourVision::Difference(RgbaImage(2, 2), RgbaImage(2, 2)), 0);
}

// Neighbouring tiers of one family must not look alike to a red-green blind player: their numbers and
// gear keep them apart (tools/tier_vision_sheet draws what this measures).
TEST(ColourVisionTest, NeighbouringTiersStayApartThroughBothSimulations)
{
    constexpr double kLeast = 6; // the art measures 7.9 at the closest pair
    const SpriteFactory::SpriteMap sprites = SpriteFactory::BuildAll(TestAssets());
    for (ColourVision::Kind kind : {ColourVision::Kind::Deuteranopia, ColourVision::Kind::Protanopia})
        for (MobType family : ArtNames::Families())
            for (size_t t = 1; t < std::size(ArtNames::kTiers); ++t) {
                const std::string lower = SpriteIds::Mob(family, ArtNames::kTiers[t - 1]);
                const std::string upper = SpriteIds::Mob(family, ArtNames::kTiers[t]);
                EXPECT_GT(ColourVision::Difference(ColourVision::Simulate(sprites.at(lower), kind),
                                                   ColourVision::Simulate(sprites.at(upper), kind)),
                          kLeast)
                    << lower << " / " << upper;
            }
}
