/*
 * Runs the whole application headless on a prepared player record and a documented input script,
 * then checks the records the script dumps. PlayOnTheCraftedRecord stores the record in a
 * temporary data folder, passes that folder to RunApp and parses the output line by line. The
 * tests compare dumps by position, so the number and order of dumps in each script under docs are
 * part of what they expect.
 */
#include "app/App.h"
#include "app/ExitCode.h"
#include "board/MobsDatabase.h"
#include "core/UserJson.h"
#include "core/records/User.h"
#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "support/TempFolder.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {
const std::filesystem::path kDocs = std::filesystem::path(BLOCKMERGE_SOURCE_DIR) / "docs";

// Plays a documented script on the crafted record; returns its dumps.
std::vector<User> PlayOnTheCraftedRecord(const char* script)
{
    TempFolder dir;
    LogCapture log;
    const std::string data = (dir / "data").string();
    std::filesystem::create_directories(data);
    {
        std::ifstream in(kDocs / "dungeon_first_boss.json");
        std::stringstream record;
        record << in.rdbuf();
        // The store is a temporary that ends with this statement, so it is gone before RunApp
        // opens the same folder.
        SqlitePreferenceStore(data).SetString("USER", record.str());
    }
    std::vector<std::string> args{"--headless", "--data-dir", data,     "--script", (kDocs / script).string(),
                                  "--seed",     "1",          "--lang", "en"};
    std::ostringstream out, err;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_EQ(RunApp(args, out, err), ExitCode::kOk) << err.str().substr(0, 2000);
    std::vector<User> dumps;
    std::istringstream lines(out.str());
    // Every output line goes to the record reader, so a script played here should print nothing
    // but dumps.
    for (std::string line; std::getline(lines, line);) dumps.push_back(UserJson::Read(line));
    return dumps;
}

// The documented run: the crafted record's fighting cells beat the first two bosses.
TEST(DungeonFirstBossTest, TheFightingCellsBeatTheFirstBossesAndTheSpawnKindFollows)
{
    const std::vector<User> dumps = PlayOnTheCraftedRecord("dungeon_first_boss.txt");
    ASSERT_EQ(dumps.size(), 4u);
    const auto mobs = MobsDatabase::LoadFromFile((TestAssets() / "mobs.json").string());
    // Pairs the kind that spawns with the boss being fought. The spawn kind trails by one: with
    // SlimeSecond as the boss it is still SlimeFirst, and it becomes SlimeSecond once SlimeThird
    // stands there.
    const auto state = [](const User& user) {
        return std::make_pair(user.userProgress.CurrentMob._id, user.userProgress.DungeonProgress.Mob._id);
    };

    EXPECT_EQ(state(dumps[0]), std::make_pair(std::string("SlimeFirst"), std::string("SlimeFirst")));
    EXPECT_EQ(dumps[0].userProgress.DungeonProgress.mobHealth, 80);
    EXPECT_EQ(state(dumps[1]), std::make_pair(std::string("SlimeFirst"), std::string("SlimeSecond")));
    EXPECT_GT(dumps[1].userProgress.DungeonProgress.damagePerSecond, 0);
    EXPECT_EQ(state(dumps[2]), std::make_pair(std::string("SlimeSecond"), std::string("SlimeThird")));
    EXPECT_EQ(dumps[2].currency.Gems.Value(), dumps[0].currency.Gems.Value() + 1);
    EXPECT_EQ(dumps[3].currency.Gems.Value(), dumps[0].currency.Gems.Value() + 2);
    const auto& board = dumps[3].userProgress.MobCells;
    EXPECT_EQ(
        std::count_if(board.begin(), board.end(), [](const MobCell& cell) { return cell.Mob._id == "SlimeSecond"; }),
        1);
    // The whole run may cost exactly one SlimeSecond, which matches the single one counted on the
    // board above.
    EXPECT_DOUBLE_EQ(dumps[3].currency.Coins.Value(),
                     dumps[0].currency.Coins.Value() - mobs->GetMobByID("SlimeSecond")->MobCost);
}

// The documented run: the first boss's achievement is claimed on the map for one gem.
TEST(DungeonFirstBossTest, TheFirstBossesAchievementIsClaimedOnTheMap)
{
    const std::vector<User> dumps = PlayOnTheCraftedRecord("achievements_first_boss.txt");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0].userProgress.Achievements.unlockedAchievements, (std::vector<Achievement>{{0, false}}));
    EXPECT_EQ(dumps[1].userProgress.Achievements.unlockedAchievements,
              (std::vector<Achievement>{{0, false}, {3, true}}));
    // The new-mob pop-up's gem and the achievement's.
    EXPECT_EQ(dumps[1].currency.Gems.Value(), dumps[0].currency.Gems.Value() + 2);
}
} // namespace
