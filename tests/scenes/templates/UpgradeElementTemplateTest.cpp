/*
 * Builds the sprite map and loads the upgrade catalogue from the same asset folder, then requires
 * that each catalogue picture, once ArtSprite has turned its name into a sprite key, is in that
 * map, as are the two main-room icons.
 */
#include "scenes/templates/UpgradeElementTemplate.h"

#include "economy/UpgradesDatabase.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/art/SpriteFactory.h"
#include "scenes/rooms/MainRoomBuilder.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

// A picture name the art lacks would draw as the magenta placeholder.
TEST(UpgradeElementTemplate, EveryCataloguePictureAndMenuIconIsDrawnByTheArt)
{
    const auto data = TestAssets();
    const SpriteFactory::SpriteMap sprites = SpriteFactory::BuildAll(data);
    const auto catalogue = UpgradesDatabase::LoadFromFile((data / "upgrades.json").string());
    // With an empty catalogue the loop below would pass without checking anything, so the test
    // stops here.
    ASSERT_FALSE(catalogue->UpgradesSO.empty());
    for (const UpgradeSO& item : catalogue->UpgradesSO) {
        EXPECT_TRUE(sprites.count(UpgradeElementTemplate::ArtSprite(item.upgradeSprite))) << item.upgradeSprite;
        if (!item.additionalSprite.empty()) {
            EXPECT_TRUE(sprites.count(UpgradeElementTemplate::ArtSprite(item.additionalSprite)))
                << item.additionalSprite;
        }
    }
    EXPECT_EQ(UpgradeElementTemplate::ArtSprite("ZombieFirst"), "mob/ZombieFirst");
    for (const char* icon : {MainRoomBuilder::kUpgradeIcon, MainRoomBuilder::kSettingsIcon})
        EXPECT_TRUE(sprites.count(icon)) << icon;
}
