/*
 * Checks what follows when the player's level number moves. OnUserLevelChange, raised by a test
 * after AddExp or in the course of SpawnMobAtCell, brings the cell limits up to the row for the
 * level, refreshes the income, raises onLevelUp and saves the record. The fixture publishes a
 * short level table and counts both events.
 */
#include "board/CellController.h"
#include "board/MobCellsController.h"
#include "board/SpawnerIncome.h"
#include "economy/UpgradesFixture.h"

#include <memory>

// What the level rule does through the game manager: the cell limits follow the level table.
class LevelChangeTest : public UpgradesTest {
protected:
    LevelChangeTest()
    {
        auto levels = std::make_shared<UserProgressDatabase>();
        // The second, third and fourth numbers of a row are the spawner, board and fighting
        // limits: the last row gives 3, 4 and 2.
        levels->progressByLevels = {{0, 1, 2, 1, 0}, {1, 2, 3, 1, 0}, {2, 3, 4, 2, 0}};
        UserProgressDatabase::SetInstance(levels);
        changes = GameManager::OnUserLevelChange.Subscribe([this] { ++levelChanges; });
        levelUps = GameManager::onLevelUp.Subscribe([this] { ++limitUpdates; });
    }

    int levelChanges = 0;
    int limitUpdates = 0;
    Subscription changes;
    Subscription levelUps;
};

TEST_F(LevelChangeTest, LevelsPastTheTableUseTheLastRowAndNeverLowerALimit)
{
    progress().Level.AddExp(750); // level 7 on a table of three rows
    progress().CanUnlockedFightingCells = 4;
    // Empties the store, so the match below must come from a save made by the event.
    Forget();
    GameManager::OnUserLevelChange.Raise();
    EXPECT_EQ(progress().CanUnlockedSpawnerCells, 3);
    EXPECT_EQ(progress().CanUnlockedMobsCells, 4);
    EXPECT_EQ(progress().CanUnlockedFightingCells, 4) << "row 2 allows fewer: the limit stays";
    EXPECT_EQ(limitUpdates, 1);
    EXPECT_TRUE(SavedAsIs());
}

TEST_F(LevelChangeTest, MergeResultWorthTwoLevelsAnnouncesTheChangeOnce)
{
    auto& board = GameObject::Create("MobCellsController").AddComponent<MobCellsController>();
    manager->MobCellsController = &board;
    progress().MobCells = {MobCell(0)};
    auto& cell = GameObject::Create("mob:0").AddComponent<CellController>();
    cell.cellType = CellController::Type::Mob;
    MobSO merged = Mob(MobType::Slime, MobTier::Second, 9, 500); // half of it: 250 experience
    PublishMobs({Mob(MobType::Slime, MobTier::First, 4), merged});
    g.Step();

    Forget();
    manager->SpawnMobAtCell(merged, cell);
    EXPECT_EQ(progress().Level.userLevel, 2);
    // From level 0 to 2 in one gain, yet one raise, not one per level.
    EXPECT_EQ(levelChanges, 1);
    EXPECT_EQ(limitUpdates, 1);
    EXPECT_EQ(progress().CanUnlockedSpawnerCells, 3);
    EXPECT_EQ(progress().MobCells[0].Mob._id, "SlimeSecond");
    EXPECT_TRUE(SavedAsIs());

    manager->SpawnMobAtCell(Mob(MobType::Slime, MobTier::First, 4, 10), cell); // 5 more: still level 2
    EXPECT_EQ(levelChanges, 1);
}

TEST_F(LevelChangeTest, ALevelPastTheCellsRaisesTheIncomeAtOnce)
{
    auto levels = std::make_shared<UserProgressDatabase>(*UserProgressDatabase::Instance());
    // The bonus starts at level 3, adds 0.1 a level and stops at 0.5. Level 4 is its second level,
    // so the factor is 1 + 2 * 0.1 = 1.2; level 54 would go past the ceiling and gets 1.5.
    levels->levelBonus = {3, 0.1, 0.5};
    UserProgressDatabase::SetInstance(levels);
    progress().SpawnerCells.emplace_back(0);
    progress().SpawnerCells.back().Mob = MobReference("SlimeFirst");
    SpawnerIncome::RecalculateIncomeFromSpawners(progress().Income);
    const double plain = progress().Income.coinsPerSecond;
    // With a rate of 0 the products below would match whatever the bonus.
    ASSERT_GT(plain, 0);

    progress().Level.AddExp(400); // level 4: the second level of the bonus
    GameManager::OnUserLevelChange.Raise();
    EXPECT_DOUBLE_EQ(progress().Income.coinsPerSecond, plain * 1.2);
    progress().Level.AddExp(5000); // far past the ceiling
    GameManager::OnUserLevelChange.Raise();
    EXPECT_DOUBLE_EQ(progress().Income.coinsPerSecond, plain * 1.5);
    EXPECT_TRUE(SavedAsIs());
}
