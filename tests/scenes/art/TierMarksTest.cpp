#include "scenes/art/TierMarks.h"
#include "board/MobPicture.h"
#include "core/FixedLocalTime.h"
#include "core/RuntimeDB.h"
#include "scenes/art/ArtNames.h"
#include "scenes/art/SpriteFactory.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/MobModelTemplate.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// The tile's pixels as text, one character a pixel: '#' light, '.' dark, ' ' anything else.
std::string Tile(const RgbaImage& image)
{
    std::string text;
    for (int y = 0; y < TierMarks::kTileHeight; ++y)
        for (int x = 0; x < TierMarks::kTileWidth; ++x) {
            const Rgba c = image.At(TierMarks::kLeft + x, TierMarks::kTop + y);
            text += c.r > 200 && c.g > 200 && c.b > 200 ? '#' : (c.r < 60 && c.g < 60 && c.b < 60 ? '.' : ' ');
        }
    return text;
}
} // namespace

// Every mob picture carries its tier's number, the six numbers all differ, and the plain picture is the
// same figure without it.
TEST(TierMarksTest, EveryMobPictureShowsItsTierNumberAndAPlainOneIsKept)
{
    const SpriteFactory::SpriteMap sprites = SpriteFactory::BuildAll(TestAssets());
    for (MobType family : ArtNames::Families()) {
        std::set<std::string> tiles;
        for (MobTier tier : ArtNames::kTiers) {
            const std::string id = SpriteIds::Mob(family, tier);
            SCOPED_TRACE(id);
            ASSERT_TRUE(sprites.count(id));
            ASSERT_TRUE(sprites.count(TierMarks::PlainId(id)));
            const RgbaImage& marked = sprites.at(id);
            const RgbaImage& plain = sprites.at(TierMarks::PlainId(id));
            ASSERT_EQ(marked.Width(), plain.Width());
            int differing = 0;
            for (int y = 0; y < marked.Height(); ++y)
                for (int x = 0; x < marked.Width(); ++x)
                    if (!(marked.At(x, y) == plain.At(x, y))) {
                        EXPECT_GE(x, TierMarks::kLeft);
                        EXPECT_LT(x, TierMarks::kLeft + TierMarks::kTileWidth);
                        EXPECT_GE(y, TierMarks::kTop);
                        EXPECT_LT(y, TierMarks::kTop + TierMarks::kTileHeight);
                        ++differing;
                    }
            EXPECT_GT(differing, 0);
            tiles.insert(Tile(marked));
        }
        EXPECT_EQ(tiles.size(), 6u) << "six different numbers";
    }
}

// The mark is drawn on the cell's tile, not over the wall above it: a board or mining cell's mob stands
// kStandLift over the cell's centre, so the top of the tile lies that far down the picture, and the
// tile's frame is about a pixel wide.
TEST(TierMarksTest, TheMarkSitsInsideTheCellTile)
{
    const SpriteFactory::SpriteMap sprites = SpriteFactory::BuildAll(TestAssets());
    const RgbaImage& picture = sprites.at(SpriteIds::Mob(MobType::Slime, MobTier::First));
    const float artPixel = MobModelTemplate::kBodySize / static_cast<float>(picture.Height());
    const float tileTop = MobModelTemplate::kStandLift / artPixel;
    EXPECT_GE(TierMarks::kTop, tileTop + 1);
    EXPECT_GE(TierMarks::kLeft, 1 + 1);
    EXPECT_LE(TierMarks::kTop + TierMarks::kTileHeight, picture.Height() - 1);
}

TEST(TierMarksTest, ThePictureFollowsTheSetting)
{
    const FixedLocalTime clock;
    RuntimeDB::localUser = std::make_unique<User>();
    EXPECT_EQ(MobPicture::SpriteId("SlimeThird"), "mob/SlimeThird");
    RuntimeDB::localUser->Settings.tierMarks = false;
    EXPECT_EQ(MobPicture::SpriteId("SlimeThird"), "mob/SlimeThird.plain");
    EXPECT_EQ(MobPicture::SpriteId(""), "");
    RuntimeDB::localUser.reset();
    EXPECT_EQ(MobPicture::SpriteId("SlimeThird"), "mob/SlimeThird");
}
