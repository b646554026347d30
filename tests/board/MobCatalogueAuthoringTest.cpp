/*
 * Checks the rule that generates the mob catalogue and the committed data file made with it.
 * Generate starts from FirstKind and gives the kinds in order, while Derive works out one kind
 * from its predecessor. The tests compare the whole output with the file, then its order and ids,
 * then the factors applied to single fields. A change to the rule therefore needs the file to be
 * regenerated as well.
 */
#include "board/MobCatalogueAuthoring.h"
#include "board/MobsDatabase.h"
#include "core/EnumExtensions.h"
#include "core/records/DungeonProgress.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {
const std::string kMobsFile = (TestAssets() / "mobs.json").string();
} // namespace

// data/mobs.json is written by tools/generate_mobs; if this fails, run it again rather than editing the file.
TEST(MobCatalogueAuthoring, CommittedCatalogueIsExactlyWhatTheRuleGives)
{
    auto committed = MobsDatabase::LoadFromFile(kMobsFile);
    std::vector<MobSO> generated = MobCatalogueAuthoring::Generate(MobCatalogueAuthoring::FirstKind());
    // Stops here if the lengths differ, since the loop below indexes both lists by the same i.
    ASSERT_EQ(committed->MobSO.size(), generated.size());
    for (size_t i = 0; i < generated.size(); ++i) EXPECT_EQ(committed->MobSO[i], generated[i]) << "kind " << i;
    // The file is the tool's output byte for byte, its authoring mark ("haveIterated": true) included.
    MobsDatabase written;
    written.MobSO = generated;
    // Binary mode keeps line endings as they are on disk, which a byte for byte comparison depends
    // on.
    std::ifstream file(kMobsFile, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, written.ToJsonText());
}

TEST(MobCatalogueAuthoring, NineFamiliesOfSixTiersInProgressionOrder)
{
    std::vector<MobSO> kinds = MobCatalogueAuthoring::Generate(MobCatalogueAuthoring::FirstKind());
    ASSERT_EQ(kinds.size(), 54u);
    size_t i = 0;
    for (int family = 1; family <= 9; ++family)
        for (int tier = 1; tier <= 6; ++tier, ++i) {
            std::string id(EnumExtensions::GetName(static_cast<MobType>(family)));
            id += EnumExtensions::GetName(static_cast<MobTier>(tier));
            EXPECT_EQ(kinds[i].id(), id);
            // The position doubles as the mining value: the seventh kind, ZombieFirst, has i = 6
            // and mobMining 6.
            EXPECT_EQ(kinds[i].mobMining, static_cast<double>(i));
            EXPECT_EQ(kinds[i].MobSprite, id);
        }
    EXPECT_EQ(kinds.front().id(), "SlimeFirst");
    EXPECT_EQ(kinds.back().id(), "StrayLast");
}

TEST(MobCatalogueAuthoring, FirstKindHealthIsTheFreshBossHealth)
{
    // Ties two separately defined values together: changing either the first kind's health or the
    // default boss health alone fails here.
    EXPECT_EQ(MobCatalogueAuthoring::FirstKind().mobHealth, DungeonProgress{}.mobHealth);
    EXPECT_EQ(MobCatalogueAuthoring::FirstKind().mobHealth, 80);
}

TEST(MobCatalogueAuthoring, DerivesEachFieldFromTheKindBefore)
{
    MobSO prev;
    // Round inputs make the factors easy to read. Within a family, cost grows by 1.45 (100 to
    // 145), experience by 1.05, income by 1.2, damage by 1.3 and health by 1.6, while the attack
    // delay is divided by 1.1 (2.2 to 2).
    prev.MobCost = 100;
    prev.MobExperience = 10;
    prev.mobIncome = 10;
    prev.mobDamage = 10;
    prev.mobHealth = 100;
    prev.mobAttackDelay = 2.2;

    MobSO sameFamily = MobCatalogueAuthoring::Derive(prev, MobType::Slime, MobTier::Second, 1);
    EXPECT_DOUBLE_EQ(sameFamily.MobCost, 145);
    EXPECT_DOUBLE_EQ(sameFamily.MobExperience, 10.5);
    EXPECT_DOUBLE_EQ(sameFamily.mobIncome, 12);
    EXPECT_DOUBLE_EQ(sameFamily.mobDamage, 13);
    EXPECT_DOUBLE_EQ(sameFamily.mobHealth, 160);
    EXPECT_DOUBLE_EQ(sameFamily.mobAttackDelay, 2);
    EXPECT_EQ(sameFamily.mobMining, 1);
    EXPECT_EQ(sameFamily.id(), "SlimeSecond");

    // Entering a new family uses steeper factors on the same inputs: cost 2.6, experience 1.1,
    // income and damage 1.8, health 3.2. The last argument, 6, is the kind's position and comes
    // back as mobMining.
    MobSO newFamily = MobCatalogueAuthoring::Derive(prev, MobType::Zombie, MobTier::First, 6);
    EXPECT_DOUBLE_EQ(newFamily.MobCost, 260);
    EXPECT_DOUBLE_EQ(newFamily.MobExperience, 11);
    EXPECT_DOUBLE_EQ(newFamily.mobIncome, 18);
    EXPECT_DOUBLE_EQ(newFamily.mobDamage, 18);
    EXPECT_DOUBLE_EQ(newFamily.mobHealth, 320);
    EXPECT_EQ(newFamily.mobMining, 6);
    EXPECT_EQ(newFamily.id(), "ZombieFirst");
}

TEST(MobCatalogueAuthoring, AttackDelayShrinksUntilItWouldDropBelowOneAndAQuarter)
{
    struct Case {
        double prev;
        double next;
    };
    // The limit applies to the previous delay, not to the result: 1.26 is still divided, giving
    // about 1.145, while 1.25 goes straight to 1. Once at 1 the delay stays there.
    for (Case c : {Case{2.2, 2.2 / 1.1}, Case{1.26, 1.26 / 1.1}, Case{1.25, 1}, Case{1.1, 1}, Case{1, 1}}) {
        MobSO prev;
        prev.mobAttackDelay = c.prev;
        EXPECT_DOUBLE_EQ(MobCatalogueAuthoring::Derive(prev, MobType::Slime, MobTier::Third, 2).mobAttackDelay, c.next)
            << "after " << c.prev;
    }
}
