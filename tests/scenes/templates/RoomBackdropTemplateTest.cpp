#include "scenes/templates/RoomBackdropTemplate.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/art/RoomLooks.h"
#include "scenes/world/WorldLayout.h"

#include <gtest/gtest.h>

namespace {
using L = WorldLayout;

float Bottom(const RoomBackdropTemplate::Band& band)
{
    return band.top - band.rows * L::kBlockSize;
}

TEST(RoomBackdropTemplate, EveryRoomIsBlocksWithoutGapsDownPastTheTallestView)
{
    for (const auto& [room, look] : RoomLooks::Load(GameSceneSettings::DefaultCatalogueFolder())) {
        const auto bands = RoomBackdropTemplate::Bands(look);
        ASSERT_FALSE(bands.empty());
        for (size_t i = 0; i + 1 < bands.size(); ++i)
            EXPECT_NEAR(Bottom(bands[i]), bands[i + 1].top, 1e-4) << static_cast<int>(room) << " band " << i;
        EXPECT_LE(Bottom(bands.back()), L::kGroundBottom) << static_cast<int>(room);
        for (const auto& band : bands) EXPECT_FALSE(band.block.empty());
        EXPECT_EQ(bands.front().block, look.back.empty() ? look.ground : look.back) << "a wall behind, if any";
    }
}

// The main room's parts sit in their layers: spawners on the grass, the board in the dirt, the strip in the
// stone, all inside the band the interface leaves free.
TEST(RoomBackdropTemplate, TheMainRoomsPartsSitInTheirLayers)
{
    const auto looks = RoomLooks::Load(GameSceneSettings::DefaultCatalogueFolder());
    const auto bands = RoomBackdropTemplate::Bands(looks.at(RoomType::Main));
    ASSERT_GE(bands.size(), 3u);
    const float half = L::kCellSize / 2;
    const float lowerSpawners = L::kSpawnerCentre.y - L::kRowSpacing / 2;
    EXPECT_NEAR(lowerSpawners - half, bands[0].top, 1e-4) << "the lower spawners stand on the grass";
    EXPECT_LE(L::kSpawnerCentre.y + L::kRowSpacing / 2 + half, L::kContentTop);
    const float boardTop = L::kBoardCentre.y + L::kRowSpacing + half,
                boardBottom = L::kBoardCentre.y - L::kRowSpacing - half;
    EXPECT_LE(boardTop, Bottom(bands[0])) << "under the grass";
    EXPECT_GE(boardBottom, Bottom(bands[1])) << "in the dirt";
    EXPECT_LE(L::kStripY + half, bands[2].top) << "the strip in the stone";
    EXPECT_GE(L::kStripY - half, L::kContentBottom);
    EXPECT_LE(L::kSellPlace.x + half, L::kContentWidth / 2);
}
} // namespace
