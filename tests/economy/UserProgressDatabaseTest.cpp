/*
 * Checks how the level table turns a player's level into cell limits and an income factor. Tests
 * of the rules build a small table as JSON text with Row and Table and hand it to FromJsonText, so
 * the expected numbers stand beside the rows; tests of the shipped table load kLevelsFile instead.
 * Lookups are compared by row address or by single fields, refusals by the text of the
 * CatalogueError. The published instance is shared static state, so the test that sets it also
 * clears it.
 */
#include "board/UserProgressDatabase.h"
#include "core/CatalogueError.h"
#include "core/records/UserProgress.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

#include <string>

namespace {
const std::string kLevelsFile = (TestAssets() / "user_progress.json").string();

// One row of the table as JSON: Row(1, 2, 3, 1) opens at level 1 with 2 spawner, 3 mob and 1 fight
// cells. miningCells is fixed at 0 because no test here looks at it.
std::string Row(int level, int spawner, int mob, int fight)
{
    return "{\"levelToOpen\": " + std::to_string(level) + ", \"spawnerCells\": " + std::to_string(spawner) +
           ", \"mobCells\": " + std::to_string(mob) + ", \"fightCells\": " + std::to_string(fight) +
           ", \"miningCells\": 0}";
}

// The caller joins the rows with commas; an empty string gives an empty array, which the refusal
// test relies on.
std::string Table(const std::string& rows)
{
    return "{\"progressByLevels\": [" + rows + "]}";
}
} // namespace

TEST(UserProgressDatabase, LevelsPastTheTableUseTheLastRow)
{
    auto db = UserProgressDatabase::FromJsonText(Table(Row(0, 1, 2, 1) + "," + Row(1, 2, 3, 1) + "," + Row(2, 3, 4, 2)),
                                                 "levels");
    struct Case {
        int level;
        int row;
    };
    // Levels 0 to 2 take their own row, 3 and above stay on the last row (index 2), and -1 falls
    // back to row 0. Comparing addresses proves that the lookup points into the table itself, so
    // its result lives no longer than db.
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{7, 2}, Case{1000000, 2}, Case{-1, 0}})
        EXPECT_EQ(db->GetProgressByLevel(c.level), &db->progressByLevels[c.row]) << "level " << c.level;
    EXPECT_EQ(db->GetProgressByLevel(7)->mobCells, 4);
}

TEST(UserProgressDatabase, CellLimitsOnlyRiseToTheRowOfTheLevel)
{
    auto db = UserProgressDatabase::FromJsonText(Table(Row(0, 1, 2, 1) + "," + Row(1, 2, 3, 1) + "," + Row(2, 3, 4, 2)),
                                                 "levels");
    UserProgress progress;
    progress.Level.userLevel = 7; // past the table: the last row
    // The last row gives 3 spawner, 4 mob and 2 fight cells, so the start values cover the three
    // outcomes: spawners at 1 rise to 3, mobs at 4 are equal and stay, fighting at 5 is above the
    // row and is kept.
    progress.CanUnlockedFightingCells = 5;
    progress.CanUnlockedSpawnerCells = 1;
    progress.CanUnlockedMobsCells = 4;
    db->RaiseCellLimits(progress);
    EXPECT_EQ(progress.CanUnlockedSpawnerCells, 3);
    EXPECT_EQ(progress.CanUnlockedMobsCells, 4);
    EXPECT_EQ(progress.CanUnlockedFightingCells, 5) << "a row with fewer cells never lowers a limit";

    // A default record must end with exactly the numbers of row 0. Since limits are never lowered,
    // its own limits may not start above them.
    UserProgress fresh;
    db->RaiseCellLimits(fresh);
    EXPECT_EQ(fresh.CanUnlockedSpawnerCells, 1);
    EXPECT_EQ(fresh.CanUnlockedMobsCells, 2);
    EXPECT_EQ(fresh.CanUnlockedFightingCells, 1);
}

TEST(UserProgressDatabase, RowsAreFoundByPositionNotByTheirLevelField)
{
    // The first row claims level 5 and the second level 0. A search by levelToOpen would answer
    // level 0 with 2 spawner cells; the position gives 1.
    auto db = UserProgressDatabase::FromJsonText(Table(Row(5, 1, 2, 1) + "," + Row(0, 2, 3, 1)), "levels");
    EXPECT_EQ(db->GetProgressByLevel(0)->spawnerCells, 1);
    EXPECT_EQ(db->GetProgressByLevel(1)->spawnerCells, 2);
}

TEST(UserProgressDatabase, BadTablesAreRefusedWithTheFileAndRow)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    // Each expected text is matched as a part of the message: the file name, the place, then the
    // reason. Row numbers count from zero, so the -2 in the second row is reported as
    // progressByLevels[1]. A fraction such as 1.5 is refused, not rounded.
    const Case cases[] = {
        {Table(""), "levels.json: progressByLevels: the level table needs at least one row"},
        {"{}", "levels.json: top level: \"progressByLevels\" is missing"},
        {Table(Row(0, 1, 2, 1) + "," + Row(1, 1, -2, 1)), "levels.json: progressByLevels[1]: cell counts"},
        {Table(R"({"levelToOpen": 0, "spawnerCells": 1.5, "mobCells": 2, "fightCells": 1, "miningCells": 0})"),
         "levels.json: progressByLevels[0]: \"spawnerCells\" must be a whole 32-bit number"},
        {Table(R"({"levelToOpen": 0, "spawnerCells": 1, "mobCells": 2, "miningCells": 0})"),
         "levels.json: progressByLevels[0]: \"fightCells\" is missing"},
    };
    for (const auto& c : cases) {
        try {
            UserProgressDatabase::FromJsonText(c.text, "levels.json");
            // Reached only when the table was accepted. The failure does not stop the loop, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const CatalogueError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

TEST(UserProgressDatabase, CommittedTableOnlyEverRaisesTheLimits)
{
    auto db = UserProgressDatabase::LoadFromFile(kLevelsFile);
    ASSERT_FALSE(db->progressByLevels.empty());
    for (size_t i = 0; i < db->progressByLevels.size(); ++i) {
        const auto& row = db->progressByLevels[i];
        // Lookups go by position, so a levelToOpen that differs from its index would promise one
        // level and take effect at another.
        EXPECT_EQ(row.levelToOpen, static_cast<int>(i));
        if (i == 0) continue;
        const auto& prev = db->progressByLevels[i - 1];
        // Limits are never lowered in play, so a row below its predecessor would do nothing for a
        // player who had passed the higher one.
        EXPECT_GE(row.spawnerCells, prev.spawnerCells) << "row " << i;
        EXPECT_GE(row.mobCells, prev.mobCells) << "row " << i;
        EXPECT_GE(row.fightCells, prev.fightCells) << "row " << i;
    }
}

// The tutorial sets the limits to 1 fighting, 2 spawner and 2 board cells after it has granted 200 experience
// (level 2); a higher row for those levels would be lowered by it until the next level.
TEST(UserProgressDatabase, CommittedTutorialLevelsGiveNoMoreThanTheTutorialSets)
{
    auto db = UserProgressDatabase::LoadFromFile(kLevelsFile);
    for (int level = 0; level <= 2; ++level) {
        const OpenProgressByLevel* row = db->GetProgressByLevel(level);
        EXPECT_LE(row->fightCells, 1) << "level " << level;
        EXPECT_LE(row->spawnerCells, 2) << "level " << level;
        EXPECT_LE(row->mobCells, 2) << "level " << level;
    }
}

TEST(UserProgressDatabase, PublishedCopyIsIndependentOfTheAsset)
{
    auto asset = UserProgressDatabase::LoadFromFile(kLevelsFile);
    UserProgressDatabase::SetInstance(asset->Copy());
    // If Copy shared its rows with the asset, this write would show up there as 99.
    UserProgressDatabase::Instance()->progressByLevels[0].mobCells = 99;
    EXPECT_NE(asset->progressByLevels[0].mobCells, 99);
    // The instance is static and outlives the test; without this, later tests could meet the
    // altered row.
    UserProgressDatabase::SetInstance(nullptr);
}

// Past the cells the level table opens, each level adds to the spawners' income, up to a ceiling.
TEST(UserProgressDatabase, LevelsPastTheCellsRaiseTheIncomeUpToTheCeiling)
{
    auto db = UserProgressDatabase::FromJsonText(
        "{\"progressByLevels\": [" + Row(0, 1, 2, 1) +
            "], \"levelBonus\": {\"fromLevel\": 12, \"incomePerLevel\": 0.01, \"most\": 1.0}}",
        "levels");
    struct Case {
        int level;
        double factor;
    };
    // Level 12 is the first that counts, so the factor is 1 + (level - 11) * 0.01: level 61 adds
    // 50 * 0.01 and gives 1.5. "most" caps the added part and not the factor, so level 111 reaches
    // 2 and level 5000 stays there. Levels below 12, negative ones included, give 1.
    for (Case c : {Case{0, 1}, Case{11, 1}, Case{12, 1.01}, Case{61, 1.5}, Case{111, 2}, Case{5000, 2}, Case{-3, 1}})
        EXPECT_DOUBLE_EQ(db->IncomeFactor(c.level), c.factor) << "level " << c.level;

    const auto none = UserProgressDatabase::FromJsonText(Table(Row(0, 1, 2, 1)), "levels");
    EXPECT_DOUBLE_EQ(none->IncomeFactor(500), 1) << "a table without the key gives no bonus";
    const auto shipped = UserProgressDatabase::LoadFromFile(kLevelsFile);
    // Only loose bounds for the shipped numbers, so they can be tuned: the bonus has begun by
    // level 12, still grows after it, and the factor never passes 3.
    EXPECT_GT(shipped->IncomeFactor(100), shipped->IncomeFactor(12));
    EXPECT_GT(shipped->IncomeFactor(12), 1);
    EXPECT_LE(shipped->IncomeFactor(1000000), 3) << "a ceiling the pace can live with";
    // A negative step would cut the income as levels rise, so the reader refuses it.
    EXPECT_THROW(UserProgressDatabase::FromJsonText(
                     "{\"progressByLevels\": [" + Row(0, 1, 2, 1) +
                         "], \"levelBonus\": {\"fromLevel\": 12, \"incomePerLevel\": -0.01, \"most\": 1.0}}",
                     "levels"),
                 CatalogueError);
}
