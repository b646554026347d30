/*
 * Pins the text ids under which sprites are looked up and the enumeration names they are built
 * from. Only strings are compared here; no art is loaded. The names in the art files must match
 * them, so renaming an enumerator means changing the art as well.
 */
#include "scenes/art/SpriteIds.h"

#include "scenes/art/ArtNames.h"
#include "scenes/art/SpriteFactory.h"

#include <gtest/gtest.h>
#include <set>

TEST(SpriteIdsTest, IdsFollowTheEnumerationNames)
{
    EXPECT_EQ(SpriteFactory::MobSpriteId(MobType::Slime, MobTier::First), "mob/SlimeFirst");
    EXPECT_EQ(SpriteFactory::MobSpriteId(MobType::Stray, MobTier::Last), "mob/StrayLast");
    EXPECT_EQ(SpriteIds::ResourceIcon(ResourceType::LapisCrumbles), "resource/LapisCrumbles");
    // No resource still has an icon, unlike no potion, which is not in the required list.
    EXPECT_EQ(SpriteIds::ResourceIcon(ResourceType::None), "resource/None");
    EXPECT_EQ(SpriteIds::ResourceBlock(ResourceType::DiamondDust), "resblock/DiamondDust");
    EXPECT_EQ(SpriteIds::PotionIcon(PotionType::FastTimeForward), "potion/FastTimeForward");
    EXPECT_EQ(SpriteIds::RoomIcon(RoomType::Dungeon), "icon/room/Dungeon");
    // A room without an icon gives an empty id, so callers must be ready for one.
    EXPECT_EQ(SpriteIds::RoomIcon(RoomType::Loading), "");
    // Tools are named after a material instead of the tier: First is wood, Fourth is gold, Last is
    // ender.
    EXPECT_EQ(SpriteIds::Pickaxe(MobTier::First), "weapon/pickaxe_wood");
    EXPECT_EQ(SpriteIds::Sword(MobTier::Fourth), "weapon/sword_gold");
    EXPECT_EQ(SpriteIds::Sword(MobTier::Last), "weapon/sword_ender");
}

TEST(SpriteIdsTest, RequiredListHasEveryKindOnce)
{
    const auto ids = SpriteIds::Required();
    const std::set<std::string> unique(ids.begin(), ids.end());
    // The set drops repeats, so equal sizes mean that no id is listed twice.
    EXPECT_EQ(unique.size(), ids.size());
    int mobs = 0;
    for (const auto& id : ids) mobs += id.rfind("mob/", 0) == 0;
    EXPECT_EQ(mobs, 54);
    EXPECT_TRUE(unique.count("resource/None"));
    EXPECT_FALSE(unique.count("resblock/None")) << "no block is mined for no resource";
    EXPECT_FALSE(unique.count("potion/None"));
}

TEST(ArtNamesTest, NamesMatchTheEnumerations)
{
    EXPECT_EQ(ArtNames::Family(MobType::Ember), "Ember");
    EXPECT_EQ(ArtNames::Family(MobType::None), "");
    // Values that mark an end or a next step are not families or tiers and have no name.
    EXPECT_EQ(ArtNames::Family(MobType::LastType), "");
    EXPECT_EQ(ArtNames::Tier(MobTier::Fifth), "Fifth");
    EXPECT_EQ(ArtNames::Tier(MobTier::NextTier), "");
    EXPECT_EQ(ArtNames::Resource(ResourceType::EnderEssence), "EnderEssence");
    EXPECT_EQ(ArtNames::Potion(PotionType::DivideBossHealth), "DivideBossHealth");
    EXPECT_EQ(ArtNames::Potion(PotionType::None), "");
    EXPECT_EQ(ArtNames::Sound(SoundType::activateSpawner), "activateSpawner");
    // Unlike the None of mobs and potions, this one has a name, though no clip may be stored under
    // it.
    EXPECT_EQ(ArtNames::Sound(SoundType::none), "none");
    EXPECT_EQ(ArtNames::Sound(SoundType::getDamage), "getDamage");
    // A number beyond the named sounds gives an empty string.
    EXPECT_EQ(ArtNames::Sound(static_cast<SoundType>(16)), "");
}
