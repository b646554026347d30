/*
 * Starts the board from player records with entries it cannot place and checks that the game runs
 * on without losing them. Bad cells are left off the board with one warning each, while the saved
 * record keeps them as they were. The tests compare the record before and after play, so any
 * unasked change shows up. A current mob missing from the catalogue must leave record, board and
 * sound untouched when the spawn button is clicked.
 */
#include "board/BoardFixture.h"
#include "platform/JsonValue.h"
#include "platform/ui/Text.h"
#include "ui/MainUIController.h"

namespace {
using BadRecordTest = BoardTest;

template <class T> T Entry(int index, const char* mob)
{
    T cell(index);
    cell.Mob = MobReference(mob);
    return cell;
}

// What the record holds of its cell lists, as saved.
JsonValue CellLists(const std::string& stored)
{
    JsonValue record;
    EXPECT_TRUE(Json::TryParse(stored, record));
    const JsonValue& p = record["userProgress"];
    return {
        {"MobCells", p["MobCells"]}, {"SpawnerCells", p["SpawnerCells"]}, {"TransitionCells", p["TransitionCells"]}};
}

TEST_F(BadRecordTest, CellsThatCannotBePlacedAreLeftOutOnceAndKeptInTheRecord)
{
    User player = BoardPlayer({});
    auto& p = player.userProgress;
    // List position and cell index differ here. Entry 1 names an unknown mob, entries 3 and 5 have
    // indices off the board, and entry 4 repeats index 3, where the earlier entry wins. Entry 6 is
    // a good, empty cell.
    p.MobCells = {Entry<MobCell>(0, "SlimeFirst"),
                  Entry<MobCell>(1, "Bogus"),
                  Entry<MobCell>(3, "SlimeSecond"),
                  Entry<MobCell>(15, "SlimeFirst"),
                  Entry<MobCell>(3, "SlimeThird"),
                  Entry<MobCell>(-1, ""),
                  Entry<MobCell>(2, "")};
    p.SpawnerCells = {Entry<SpawnerCell>(0, "Nope"), Entry<SpawnerCell>(1, "SlimeFirst")};
    p.TransitionCells = {Entry<TransitionCell>(0, ""), Entry<TransitionCell>(1, "Ghost"), Entry<TransitionCell>(2, ""),
                         Entry<TransitionCell>(3, "")};
    // Taken before the player is moved into Start, as its contents cannot be relied on afterwards.
    const JsonValue given = CellLists(UserJson::Write(player));
    ASSERT_NO_FATAL_FAILURE(Start(std::move(player)));
    g().StepSeconds(1.1);

    EXPECT_EQ(ViewOf(Cell("mob:0")), "mob/SlimeFirst");
    EXPECT_EQ(ViewOf(Cell("mob:3")), "mob/SlimeSecond");
    EXPECT_TRUE(Cell("mob:2").IsFree());
    EXPECT_EQ(ScriptTargets::Resolve("mob:1"), nullptr);
    EXPECT_EQ(ScriptTargets::Resolve("spawner:0"), nullptr);
    EXPECT_EQ(ViewOf(Cell("spawner:1")), "mob/SlimeFirst");
    EXPECT_EQ(ScriptTargets::Resolve("transition:1"), nullptr);
    EXPECT_TRUE(Cell("transition:2").IsFree());
    for (const char* entry :
         {"MobCells[1]", "MobCells[3]", "MobCells[4]", "MobCells[5]", "SpawnerCells[0]", "TransitionCells[1]"})
        EXPECT_EQ(g().log().Count(LogLevel::Warning, entry), 1) << entry;
    EXPECT_EQ(g().log().Count(LogLevel::Warning, "MobCells[0]"), 0);

    // Playing on saves the record; only the cell the player used changes.
    GameManager::SpawnMob();
    // Cells 0 and 3 are occupied and 1 is not on the board, so the new mob lands in cell 2.
    EXPECT_EQ(ViewOf(Cell("mob:2")), "mob/SlimeFirst");
    JsonValue expected = given;
    // Cell index 2 is at position 6 of the list, which is the one entry the spawn may change.
    expected["MobCells"][6]["Mob"]["_id"] = "SlimeFirst";
    EXPECT_EQ(CellLists(Stored()), expected);

    // A bought cell takes the first index nothing uses instead of doubling one.
    GameManager::Instance->BuyNewCell(UpgradeType::BuyNewMobCell);
    // The unplaced entries still hold their indices: 0, 1, 2, 3 and 15 are taken, so the first
    // free one is 4, not 1.
    EXPECT_EQ(progress().MobCells.back().index, 4);
    EXPECT_TRUE(Cell("mob:4").IsFree());
}

TEST_F(BadRecordTest, ASpawnKindTheCatalogueLacksSpawnsNothing)
{
    User player = BoardPlayer({""});
    player.userProgress.CurrentMob = MobReference("Unknown");
    ASSERT_NO_FATAL_FAILURE(Start(std::move(player)));
    // Read after the start, so that a difference can only come from the click; the sounds are
    // cleared for the same reason.
    const std::string before = UserJson::Write(user());
    game->audio().played.clear();

    g().Click("SpawnButton");

    EXPECT_EQ(UserJson::Write(user()), before);
    EXPECT_TRUE(Cell("mob:0").IsFree());
    EXPECT_TRUE(game->audio().played.empty());
    EXPECT_EQ(parts.ui->MobPriceText->text, "0");
}
} // namespace
