/*
 * Checks how the mining room turns stored cell records into cells and when it adds new ones. A
 * record's index picks the slot, and the cell built there replaces the slot's placeholder and
 * receives the record's mob. The number of cells follows from the level and the upgrades, and is
 * worked out again on an upgrade's LevelUp or when onLevelUp is raised. The tests step a frame
 * before they look at placeholders, so that destruction has finished.
 */
#include "rooms/mining/MiningFixture.h"

namespace {
// Leaves out null entries and cells already destroyed, which Cells.size() would count.
int LiveCells(const MiningCellsController& room)
{
    int count = 0;
    for (const auto& cell : room.Cells)
        if (cell && !cell->IsDestroyed()) ++count;
    return count;
}

// Writes the level straight into the record, unlike LevelUp, so the cells follow only after
// onLevelUp is raised.
void SetMiningCellUpgrade(int level)
{
    RuntimeDB::localUser->userProgress.Upgrades
        .Find(UpgradeType::IncreaseMaxMiningCellsCount, MobType::None, PotionType::None, UpgradeRoomType::Mining)
        ->level = level;
}
} // namespace

// A repeated index used to destroy the slot's first child, which was the live cell built for the first
// record, and to build a second cell in the same slot.
TEST_F(MiningTest, ARepeatedIndexBuildsNothingAndDestroysNothing)
{
    User player = MiningPlayer({"SlimeThird", "SlimeFifth"});
    player.userProgress.MiningCells[1].index = 0;
    Start(std::move(player));
    g().Step();
    // Two records give one cell, so the two lists can differ in length and a position in one need
    // not fit the other.
    ASSERT_EQ(room->Cells.size(), 1u);
    EXPECT_EQ(LiveCells(*room), 1);
    CellController& cell = MiningCell(0);
    EXPECT_EQ(cell.gameObject().parent(), room->CellsPositions[0].get());
    EXPECT_EQ(cell.RecordMobId(), "SlimeThird");
    EXPECT_TRUE(Miner(0).IsMining());
    EXPECT_EQ(room->CellsPositions[0]->children().size(), 1u) << "the placeholder went, the cell stayed";
    EXPECT_EQ(progress().MiningCells.size(), 2u) << "the record is kept as it is";
    EXPECT_TRUE(g().log().Contains("already taken"));
}

// The mob used to go onto the cell at the record's list position, not the one with its index.
TEST_F(MiningTest, ASkippedIndexPutsTheMobOnTheCellWithThatIndex)
{
    User player = MiningPlayer({"SlimeThird", "SlimeFifth"});
    // The first record now asks for slot 2 and the second for slot 1; slot 0 stays without a cell.
    player.userProgress.MiningCells[0].index = 2;
    Start(std::move(player));
    g().Step();
    ASSERT_EQ(room->Cells.size(), 2u);
    EXPECT_EQ(MiningCell(2).gameObject().parent(), room->CellsPositions[2].get());
    EXPECT_EQ(MiningCell(2).Mob()->material->sprite, "mob/SlimeThird");
    EXPECT_EQ(MiningCell(1).Mob()->material->sprite, "mob/SlimeFifth");
    EXPECT_TRUE(placeholders[0]) << "slot 0 still waits for its cell";
    EXPECT_FALSE(placeholders[1]);
    EXPECT_FALSE(placeholders[2]);
    // Long enough for the first deposit of both cells at 2.45 s and too short for a second.
    g().StepSeconds(2.6);
    EXPECT_EQ(Held(ResourceType::Coal), 2 + 4);
}

// The summary used to count every cell of the resource, also those whose mob had left.
TEST_F(MiningTest, TheIncomeSummaryCountsOnlyCellsWithAMob)
{
    Start(MiningPlayer({"SlimeThird", "SlimeFifth"}), {""});
    MiningCell(1).CheckInteractions(&BoardCell(0));
    EXPECT_EQ(progress().MiningCells[1].resourcePerTick, 4) << "the idle cell keeps its last rate";
    g().StepSeconds(2.6);
    const MineIncomeInfo& coal = *progress().MiningIncome.GetMineIncomeInfo(ResourceType::Coal);
    // This is the 2 of the mob that is left; adding the idle cell's last rate would give 6.
    EXPECT_EQ(coal.resourcePerTick, 2);
    EXPECT_FLOAT_EQ(coal.tickTime, 3);
    EXPECT_DOUBLE_EQ(coal.resourcePerSecond, 2.0 / 3);
    EXPECT_EQ(progress().MiningIncome.GetMineIncomeInfo(ResourceType::Bonemeal)->resourcePerTick, 0);
}

TEST_F(MiningTest, TheFirstCellComesWithTheLevelThatOpensTheRoom)
{
    // The last argument is the level. At 2 the room is not open, so even a raised onLevelUp adds
    // nothing.
    Start(MiningPlayer({}, ResourceType::None, 2));
    EXPECT_EQ(room->WantedCellCount(), 0);
    GameManager::onLevelUp.Raise();
    EXPECT_TRUE(progress().MiningCells.empty());

    progress().Level.userLevel = 3;
    GameManager::onLevelUp.Raise();
    ASSERT_EQ(progress().MiningCells.size(), 1u);
    // The leading :: picks the record type, since the fixture's own MiningCell helper hides it
    // inside the test.
    EXPECT_EQ(progress().MiningCells[0], ::MiningCell(0));
    ASSERT_EQ(room->Cells.size(), 1u);
    EXPECT_TRUE(MiningCell(0).IsFree());
    EXPECT_EQ(Miner(0).ResourcePerSecondText->text, "-");
    g().Step();
    EXPECT_FALSE(placeholders[0]);
    EXPECT_TRUE(placeholders[1]);

    // A higher level alone adds nothing: further cells are bought.
    progress().Level.userLevel = 5;
    GameManager::onLevelUp.Raise();
    EXPECT_EQ(progress().MiningCells.size(), 1u);
}

TEST_F(MiningTest, EachMiningCellUpgradeAddsACellUpToWhatTheLevelAllows)
{
    Start(MiningPlayer({"SlimeThird"}, ResourceType::Coal, 5)); // level 5 allows 2
    Upgrade& upgrade = *progress().Upgrades.Find(UpgradeType::IncreaseMaxMiningCellsCount, MobType::None,
                                                 PotionType::None, UpgradeRoomType::Mining);
    upgrade.LevelUp();
    ASSERT_EQ(progress().MiningCells.size(), 2u);
    EXPECT_EQ(progress().MiningCells[1].index, 1);
    EXPECT_EQ(room->Cells.size(), 2u);
    EXPECT_TRUE(Miner(0).IsMining()) << "the first cell carries on";

    // Two upgrades ask for 1 + 2 = 3 cells, and level 5 holds them at 2. The upgrade is not lost:
    // at level 10, which allows 4, the third cell appears.
    upgrade.LevelUp();
    EXPECT_EQ(progress().MiningCells.size(), 2u) << "level 5 allows two";
    progress().Level.userLevel = 10; // allows 4
    GameManager::onLevelUp.Raise();
    EXPECT_EQ(progress().MiningCells.size(), 3u);
    SetMiningCellUpgrade(40);
    progress().Level.userLevel = 11;
    GameManager::onLevelUp.Raise();
    EXPECT_EQ(progress().MiningCells.size(), static_cast<size_t>(kSlots)) << "no more cells than slots";
}

TEST_F(MiningTest, ARestartBuildsTheStoredCellsWithTheirChoices)
{
    User player = MiningPlayer({"SlimeThird", ""}, ResourceType::Coal, 5);
    // This choice belongs to a cell without a mob; its picture must come back although the cell
    // stays idle.
    player.userProgress.MiningCells[1].resourceType = ResourceType::GoldDust;
    Start(std::move(player));
    EXPECT_EQ(room->Cells.size(), 2u);
    EXPECT_TRUE(Miner(0).IsMining());
    EXPECT_EQ(Miner(0).resourceType(), ResourceType::Coal);
    EXPECT_FALSE(Miner(1).IsMining());
    EXPECT_EQ(progress().MiningCells[1].resourceType, ResourceType::GoldDust);
    EXPECT_EQ(Miner(1).ResourceImage->sprite, "resource/GoldDust");
}
