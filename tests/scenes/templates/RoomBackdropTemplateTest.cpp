/*
 * Checks the blocks behind each room, first as a list of bands and then as the sprites drawn from
 * it. Bands must follow one another without gaps, and each block position must be covered by
 * exactly one tile. The last test compares the bands with the fixed positions of the main room's
 * parts, so moving a layer or a part shows up here.
 */
#include "scenes/templates/RoomBackdropTemplate.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/art/RoomLooks.h"
#include "scenes/world/WorldLayout.h"
#include "scenes/world/WorldSprites.h"
#include "support/TestAssets.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {
using L = WorldLayout;

float Bottom(const RoomBackdropTemplate::Band& band)
{
    // Heights grow upwards, so a band of 3 rows ends three block sizes below its top.
    return band.top - band.rows * L::kBlockSize;
}

TEST(RoomBackdropTemplate, EveryRoomIsBlocksWithoutGapsDownPastTheTallestView)
{
    for (const auto& [room, look] : RoomLooks::Load(TestAssets())) {
        const auto bands = RoomBackdropTemplate::Bands(look);
        ASSERT_FALSE(bands.empty());
        // Written as i + 1 < size so that a room with a single band makes no comparison.
        for (size_t i = 0; i + 1 < bands.size(); ++i)
            EXPECT_NEAR(Bottom(bands[i]), bands[i + 1].top, 1e-4) << static_cast<int>(room) << " band " << i;
        // The last band may reach below the ground's lower edge but must not end above it.
        EXPECT_LE(Bottom(bands.back()), L::kGroundBottom) << static_cast<int>(room);
        for (const auto& band : bands) EXPECT_FALSE(band.block.empty());
        EXPECT_EQ(bands.front().block, look.back.empty() ? look.ground : look.back) << "a wall behind, if any";
    }
}

// Every block of every band is drawn once, by a single block or a two-by-two picture, ores in their place.
TEST(RoomBackdropTemplate, EveryBlockIsCoveredOnceAndOresKeepTheirPlaces)
{
    TestGame g;
    const auto looks = RoomLooks::Load(TestAssets());
    for (RoomType type : {RoomType::Main, RoomType::Dungeon}) {
        const RoomLook& look = looks.at(type);
        // Different numbers on the two sides, so that swapping left and right would leave columns
        // uncovered.
        const int extraLeft = 3, extraRight = 2;
        GameObject& backdrop = RoomBackdropTemplate::Build(GameObject::Create("Room"), look, extraLeft, extraRight);
        std::vector<SpriteRenderer*> tiles;
        backdrop.CollectInChildren(tiles, true);
        for (const auto& band : RoomBackdropTemplate::Bands(look))
            for (int row = 0; row < band.rows; ++row)
                for (int column = -extraLeft; column < RoomBackdropTemplate::Columns() + extraRight; ++column) {
                    // Columns are centred on x = 0: with 9 of them, column 4 would lie at 0 and
                    // column 0 four blocks to the left. The extra columns carry on at both ends.
                    const float x = (column - (RoomBackdropTemplate::Columns() - 1) / 2.f) * L::kBlockSize;
                    const float y = band.top - (row + 0.5f) * L::kBlockSize;
                    int covering = 0;
                    std::string sprite;
                    for (SpriteRenderer* tile : tiles) {
                        // A band's tiles are told by their sorting order, so tiles with another
                        // order are not counted for it.
                        if (tile->sortingOrder != band.sortingOrder) continue;
                        const Vec3 at = tile->transform().localPosition;
                        // Tests whether the block's centre lies inside the tile. In a two-by-two
                        // picture that centre is half a block from the middle, well within the
                        // half width of one block; the 0.05 keeps rounding at an edge from
                        // counting a neighbour.
                        if (std::abs(at.x - x) < tile->size.x / 2 - 0.05f &&
                            std::abs(at.y - y) < tile->size.y / 2 - 0.05f) {
                            ++covering;
                            sprite = tile->sprite;
                        }
                    }
                    // Zero would be a hole, and two would be tiles lying over each other.
                    EXPECT_EQ(covering, 1) << band.block << " " << column << "," << row;
                    std::string expected = band.block;
                    for (const auto& ore : band.ores)
                        if (ore.column == column && ore.row == row) expected = ore.block;
                    EXPECT_TRUE(sprite == expected || sprite == WorldSprites::BlockPatch(expected))
                        << sprite << " at " << column << "," << row;
                }
    }
}

// The main room's parts sit in their layers: spawners on the grass, the board in the dirt, the strip in the
// stone, all inside the band the interface leaves free.
TEST(RoomBackdropTemplate, TheMainRoomsPartsSitInTheirLayers)
{
    const auto looks = RoomLooks::Load(TestAssets());
    const auto bands = RoomBackdropTemplate::Bands(looks.at(RoomType::Main));
    ASSERT_GE(bands.size(), 3u);
    const float half = L::kCellSize / 2;
    // The spawners stand in two rows, half a row spacing above and below their centre.
    const float lowerSpawners = L::kSpawnerCentre.y - L::kRowSpacing / 2;
    EXPECT_NEAR(lowerSpawners - half, bands[0].top, 1e-4) << "the lower spawners stand on the grass";
    EXPECT_LE(L::kSpawnerCentre.y + L::kRowSpacing / 2 + half, L::kContentTop);
    // The board has three rows, so its outer cells are a full row spacing from the centre, and
    // half a cell more gives the edge.
    const float boardTop = L::kBoardCentre.y + L::kRowSpacing + half,
                boardBottom = L::kBoardCentre.y - L::kRowSpacing - half;
    EXPECT_LE(boardTop, Bottom(bands[0])) << "under the grass";
    EXPECT_GE(boardBottom, Bottom(bands[1])) << "in the dirt";
    // Only the strip's upper edge is held to the stone; its lower edge has to stay above the end
    // of the free area.
    EXPECT_LE(L::kStripY + half, bands[2].top) << "the strip in the stone";
    EXPECT_GE(L::kStripY - half, L::kContentBottom);
    // The free area is centred on x = 0, so half its width is the right-hand limit for the selling
    // place.
    EXPECT_LE(L::kSellPlace.x + half, L::kContentWidth / 2);
}
} // namespace
