/*
 * Holds the committed upgrade catalogue to the authoring curves and to the level table. The
 * fixture loads the mobs, upgrades and levels from the test assets; one test generates the
 * catalogue again from the mobs and compares it item by item, and the others look items up and
 * check rules on their rows. Price rounding is tested on its own, without the fixture.
 */
#include "economy/UpgradeCatalogueAuthoring.h"
#include "board/MobsDatabase.h"
#include "board/UserProgressDatabase.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {
// Joining with an empty name leaves a separator at the end, so file names can simply be appended.
const std::string kData = (TestAssets() / "").string();

// GoogleTest makes a new fixture object for each test, so the three files are read again every
// time and no test sees another's changes.
class CommittedUpgrades : public ::testing::Test {
protected:
    std::shared_ptr<MobsDatabase> mobs_ = MobsDatabase::LoadFromFile(kData + "mobs.json");
    std::shared_ptr<UpgradesDatabase> upgrades_ = UpgradesDatabase::LoadFromFile(kData + "upgrades.json");
    std::shared_ptr<UserProgressDatabase> levels_ = UserProgressDatabase::LoadFromFile(kData + "user_progress.json");

    // Throws when nothing matches, because ASSERT macros cannot be used in a function that returns
    // a value; GoogleTest reports the exception as a failure of that test.
    const UpgradeSO& Item(UpgradeType type, UpgradeRoomType room, MobType mob = MobType::None)
    {
        const UpgradeSO* item = upgrades_->Find(type, mob, PotionType::None, room);
        if (!item) throw std::runtime_error("missing upgrade");
        return *item;
    }
    // The caller picks the column by pointer to member. The result is the largest value over the
    // whole table, not the last row's, and 0 for an empty table.
    int MaxLimit(int OpenProgressByLevel::*field) const
    {
        int most = 0;
        for (const auto& row : levels_->progressByLevels) most = std::max(most, row.*field);
        return most;
    }
};
} // namespace

// data/upgrades.json is written by tools/generate_upgrades; if this fails, run it again.
TEST_F(CommittedUpgrades, AreExactlyWhatTheAuthoringCurvesGive)
{
    UpgradesDatabase generated = UpgradeCatalogueAuthoring::Generate(mobs_->MobSO);
    // Stops here on a size mismatch, since the loop below indexes both lists by the generated
    // size.
    ASSERT_EQ(upgrades_->UpgradesSO.size(), generated.UpgradesSO.size());
    for (size_t i = 0; i < generated.UpgradesSO.size(); ++i)
        EXPECT_EQ(upgrades_->UpgradesSO[i], generated.UpgradesSO[i]) << "item " << i;
}

// A family entry that was never shown keeps value 1, and showing its row sets it to row 0's value: the two
// must agree, or opening the panel would change the income.
TEST_F(CommittedUpgrades, FamilyMultipliersStartAtOneAndOnlyGrow)
{
    for (UpgradeType type : {UpgradeType::IncreaseMaxSpawnerCellsIncome, UpgradeType::IncreaseMaxFightingCellsDPS}) {
        UpgradeRoomType room =
            type == UpgradeType::IncreaseMaxSpawnerCellsIncome ? UpgradeRoomType::Main : UpgradeRoomType::Fighting;
        // The numbers 1 to 9 are cast straight to MobType, so the loop depends on the enum's
        // values. A family without an item ends the test through the exception in Item.
        for (int family = 1; family <= 9; ++family) {
            const UpgradeSO& item = Item(type, room, static_cast<MobType>(family));
            // Two rows are the least that offer a purchase: row 0 is the start and row 1 the first
            // step up.
            ASSERT_GE(item.Levels.size(), 2u);
            EXPECT_EQ(item.Levels[0].value, 1) << family;
            for (size_t i = 1; i < item.Levels.size(); ++i) {
                EXPECT_GT(item.Levels[i].value, item.Levels[i - 1].value) << family << " row " << i;
                // The last row's price is compared too, although no purchase starts from that row.
                EXPECT_GT(item.Levels[i].upgradePrice, item.Levels[i - 1].upgradePrice) << family << " row " << i;
            }
        }
    }
}

TEST_F(CommittedUpgrades, OfflineCoinCapStartsAtWhatTheTutorialGives)
{
    const UpgradeSO& offline = Item(UpgradeType::IncreaseMaxOfflineCoins, UpgradeRoomType::Additional);
    EXPECT_EQ(offline.Levels[0].value, 100);
    for (size_t i = 1; i < offline.Levels.size(); ++i) EXPECT_GT(offline.Levels[i].value, offline.Levels[i - 1].value);
}

// After the tutorial: board cells = level + 1, spawner cells = level, fighting cells = level + 1; mining
// cells = level + 1 once the room has opened (the first is free). The last
// level's cell count must be what the level table finally allows: no purchase the limits never permit, and no
// limit the table cannot reach.
TEST_F(CommittedUpgrades, CellTablesReachExactlyTheLevelTableLimits)
{
    const int mobRows = static_cast<int>(Item(UpgradeType::BuyNewMobCell, UpgradeRoomType::Main).Levels.size());
    const int spawnerRows = static_cast<int>(Item(UpgradeType::BuyNewSpawnerCell, UpgradeRoomType::Main).Levels.size());
    const int fightRows =
        static_cast<int>(Item(UpgradeType::BuyNewFightingCell, UpgradeRoomType::Fighting).Levels.size());
    EXPECT_EQ(mobRows, MaxLimit(&OpenProgressByLevel::mobCells));
    // A table of n rows ends at level n - 1. With 4 rows the last level is 3, which gives 4 board
    // or fighting cells but 3 spawner cells, hence the - 1 on this line alone.
    EXPECT_EQ(spawnerRows - 1, MaxLimit(&OpenProgressByLevel::spawnerCells));
    EXPECT_EQ(fightRows, MaxLimit(&OpenProgressByLevel::fightCells));
    const int miningRows =
        static_cast<int>(Item(UpgradeType::IncreaseMaxMiningCellsCount, UpgradeRoomType::Mining).Levels.size());
    EXPECT_EQ(miningRows, MaxLimit(&OpenProgressByLevel::miningCells));
}

TEST_F(CommittedUpgrades, EveryItemHasAnEffectInTheGame)
{
    // A kind put into the catalogue has to be listed here as well, or this test fails for its
    // items.
    const std::set<UpgradeType> effective{UpgradeType::BuyNewMobCell,
                                          UpgradeType::BuyNewSpawnerCell,
                                          UpgradeType::BuyNewFightingCell,
                                          UpgradeType::IncreaseMaxMiningCellsCount,
                                          UpgradeType::IncreaseMaxOfflineCoins,
                                          UpgradeType::IncreaseMaxSpawnerCellsIncome,
                                          UpgradeType::IncreaseMaxFightingCellsDPS};
    for (const auto& item : upgrades_->UpgradesSO) {
        EXPECT_TRUE(effective.count(item.UpgradeType)) << static_cast<int>(item.UpgradeType);
        EXPECT_FALSE(item.upgradeSprite.empty());
    }
}

TEST(UpgradeCatalogueAuthoring, PricesKeepTwoSignificantDigits)
{
    struct Case {
        double raw, rounded;
    };
    // Two leading digits are kept and the rest become zeros: 1234567 gives 1200000 and 153.6 gives
    // 150. 96 has just two digits and stays, and 0 has no leading digit to scale by, so it is a
    // case of its own.
    for (Case c : {Case{96, 96}, Case{153.6, 150}, Case{1006.6, 1000}, Case{1234567, 1200000}, Case{0, 0},
                   Case{2.86e11, 2.9e11}})
        EXPECT_DOUBLE_EQ(UpgradeCatalogueAuthoring::RoundPrice(c.raw), c.rounded) << c.raw;
}
