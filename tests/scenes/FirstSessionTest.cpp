#include "app/App.h"
#include "app/ExitCode.h"
#include "board/MobSO.h"
#include "board/MobsDatabase.h"
#include "board/UserProgressDatabase.h"
#include "core/UserJson.h"
#include "core/records/User.h"
#include "economy/UpgradeSO.h"
#include "economy/UpgradesDatabase.h"
#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "scenes/GameSceneSettings.h"
#include "support/TempFolder.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

#include <iterator>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {
const std::filesystem::path kScript = std::filesystem::path(BLOCKMERGE_SOURCE_DIR) / "docs" / "first_session.txt";

// The numbers of the shipped catalogues that the first session runs on.
class FirstSessionTest : public ::testing::Test {
protected:
    FirstSessionTest()
    {
        const auto data = TestAssets();
        mobs = MobsDatabase::LoadFromFile((data / "mobs.json").string());
        upgrades = UpgradesDatabase::LoadFromFile((data / "upgrades.json").string());
        levels = UserProgressDatabase::LoadFromFile((data / "user_progress.json").string());
    }

    const MobSO& Mob(const std::string& id) const
    {
        const MobSO* mob = mobs->GetMobByID(id);
        if (!mob) throw std::runtime_error("no mob " + id);
        return *mob;
    }
    const UpgradeSO& Item(UpgradeType type, MobType family) const
    {
        for (const UpgradeSO& item : upgrades->UpgradesSO)
            if (item.UpgradeType == type && item.MobType == family) return item;
        throw std::runtime_error("no upgrade item");
    }
    static const Upgrade* Entry(const User& user, UpgradeType type, MobType family)
    {
        for (const Upgrade& entry : user.userProgress.Upgrades.Upgrades)
            if (entry.UpgradeType == type && entry.MobType == family && entry.PotionType == PotionType::None)
                return &entry;
        return nullptr;
    }
    static std::vector<std::string> Ids(const auto& cells)
    {
        std::vector<std::string> ids;
        for (const auto& cell : cells) ids.push_back(cell.Mob._id);
        return ids;
    }
    // Runs a script on the session's data folder; the record dumps in order, other lines in `lines`.
    std::vector<User> Play(const std::filesystem::path& script)
    {
        // Every run starts at the same device time: the next run comes back before the last one's exit,
        // so no offline reward is offered, however long start-up took.
        std::vector<std::string> args{
            "--headless", "--data-dir", (dir / "data").string(), "--script", script.string(), "--seed", "1", "--lang",
            "en",         "--clock",    "2026-12-25 10:00:00"};
        std::ostringstream out, err;
        EXPECT_EQ(RunApp(args, out, err), ExitCode::kOk) << err.str();
        std::vector<User> dumps;
        lines.clear();
        std::istringstream all(out.str());
        for (std::string line; std::getline(all, line);) {
            if (line.rfind("{\"userName\"", 0) == 0)
                dumps.push_back(UserJson::Read(line));
            else
                lines.push_back(line);
        }
        return dumps;
    }
    std::string Stored(const std::string& key) const
    {
        SqlitePreferenceStore store((dir / "data").string());
        return store.GetString(key).value_or("");
    }

    std::vector<std::string> lines;
    std::shared_ptr<MobsDatabase> mobs;
    std::shared_ptr<UpgradesDatabase> upgrades;
    std::shared_ptr<UserProgressDatabase> levels;
    TempFolder dir;
    LogCapture log;
};

} // namespace

TEST_F(FirstSessionTest, ANewPlayerGoesThroughTheTutorialAndTheNextRunKeepsEverything)
{
    const std::vector<User> dumps = Play(kScript);
    ASSERT_EQ(dumps.size(), 3u);
    const User& merged = dumps[0];
    const User& potion = dumps[1];
    const User& done = dumps[2];
    const MobSO& first = Mob("SlimeFirst");
    const MobSO& second = Mob("SlimeSecond");
    const MobSO& third = Mob("SlimeThird");

    // The first panel waits for the pop-up of the boss beaten at once; the panel reads its step.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"({"targets":[{"name":"okButton:NewPopupCanvas","kind":"button"}]})");
    EXPECT_EQ(lines[1], "The first boss is beaten: its kind is yours now. Press OK to take your gem.");

    // Two spawns and a merge: the two granted board cells, 100 experience from the first spawn step
    // and 100 from the merge besides the kinds' own, the spawner and fighting cells of step 3.
    const UserProgress& p = merged.userProgress;
    EXPECT_EQ(Ids(p.MobCells), (std::vector<std::string>{"", "SlimeSecond"}));
    EXPECT_EQ(Ids(p.SpawnerCells), (std::vector<std::string>{""}));
    EXPECT_EQ(Ids(p.FightCells), (std::vector<std::string>{""}));
    EXPECT_DOUBLE_EQ(p.Level.userExperience, 200 + 0.5 * (2 * first.MobExperience + second.MobExperience));
    EXPECT_GE(p.CanUnlockedMobsCells, 2);
    EXPECT_GE(p.CanUnlockedSpawnerCells, 2);
    EXPECT_GE(p.CanUnlockedFightingCells, 1);
    EXPECT_EQ(Entry(merged, UpgradeType::BuyNewMobCell, MobType::None)->level, 1);
    EXPECT_EQ(Entry(merged, UpgradeType::BuyNewSpawnerCell, MobType::None)->level, 1);
    EXPECT_EQ(p.DungeonProgress.Mob._id, "SlimeSecond") << "the first boss fell at the start";
    EXPECT_DOUBLE_EQ(merged.currency.Coins.Value(), Currency{}.Coins.Value() - 2 * first.MobCost);
    EXPECT_DOUBLE_EQ(merged.currency.Gems.Value(), Currency{}.Gems.Value() + 1) << "the pop-up's OK";
    EXPECT_FALSE(p.TutorialProgress.mainTutorialComplete);

    // The strike at 100 health or less gave the free potion.
    ASSERT_EQ(potion.inventory.potions.size(), 1u);
    EXPECT_EQ(potion.inventory.potions[0].PotionType, PotionType::DivideBossHealth);
    EXPECT_LE(potion.userProgress.DungeonProgress.mobHealth, 100);
    EXPECT_EQ(Ids(potion.userProgress.FightCells), (std::vector<std::string>{"SlimeFirst"}));

    // The end: both flags, the offline caps, achievement 1, the beaten SlimeSecond is the spawn kind.
    const UserProgress& d = done.userProgress;
    EXPECT_TRUE(d.TutorialProgress.mainTutorialComplete);
    EXPECT_TRUE(d.TutorialProgress.newTutorialComplete);
    EXPECT_DOUBLE_EQ(d.OfflineEarning.maxCoinsAmount, 100);
    EXPECT_DOUBLE_EQ(d.OfflineEarning.maxGemsAmount, 0);
    bool rewarded = false;
    EXPECT_TRUE(User(done).userProgress.Achievements.HaveAchievement(1, rewarded));
    EXPECT_EQ(d.CurrentMob._id, "SlimeSecond");
    EXPECT_EQ(d.DungeonProgress.Mob._id, "SlimeThird");
    EXPECT_LE(d.DungeonProgress.mobHealth, third.mobHealth);
    EXPECT_GT(d.DungeonProgress.mobHealth, third.mobHealth / 2) << "fresh, only the fighter's first hits";
    EXPECT_TRUE(done.inventory.potions.empty());
    EXPECT_DOUBLE_EQ(done.currency.Gems.Value(), Currency{}.Gems.Value() + 2);
    EXPECT_EQ(Ids(d.SpawnerCells), (std::vector<std::string>{"SlimeSecond"}));
    // Back on the board with input on: the spawn button and the board's cells answer again.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(R"({"name":"SpawnButton","kind":"button"})"), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find(R"({"name":"mob:0","kind":"cell"})"), std::string::npos) << lines.back();
    EXPECT_EQ(lines.back().find("Tutorial"), std::string::npos) << lines.back();
    std::ifstream analytics(dir / "data" / "analytics.jsonl");
    const std::string events((std::istreambuf_iterator<char>(analytics)), std::istreambuf_iterator<char>());
    EXPECT_NE(events.find("\"event\":\"user_complete_tutorial\""), std::string::npos) << events;

    // The next run loads that record as it is: no tutorial, nothing set aside.
    const std::filesystem::path again = dir / "again.txt";
    std::ofstream(again) << "dump\ntargets\n";
    const std::vector<User> next = Play(again);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(Ids(next[0].userProgress.SpawnerCells), Ids(d.SpawnerCells));
    EXPECT_EQ(Ids(next[0].userProgress.FightCells), Ids(d.FightCells));
    EXPECT_EQ(next[0].userProgress.MobCells.size(), d.MobCells.size());
    EXPECT_EQ(next[0].userProgress.CurrentMob._id, "SlimeSecond");
    EXPECT_EQ(next[0].userProgress.Level.userExperience, d.Level.userExperience);
    EXPECT_GE(next[0].currency.Coins.Value(), done.currency.Coins.Value());
    EXPECT_TRUE(next[0].userProgress.TutorialProgress.IsComplete());
    EXPECT_EQ(Stored("USER.setaside"), "");
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(R"({"name":"SpawnButton","kind":"button"})"), std::string::npos) << lines.back();
}

// A tutorial left half way is not resumed: the next run sets that record aside and starts afresh.
TEST_F(FirstSessionTest, AnInterruptedTutorialStartsAgainOnTheNextRun)
{
    const std::filesystem::path part = dir / "part.txt";
    std::ofstream(part) << "click acceptBtn:PrivacyPolicy\nclick okButton:NewPopupCanvas\nwait 0.5\nclick "
                           "SpawnButton\nclick SpawnButton\n"
                           "wait 0.5\ndump\nkill\n";
    const std::vector<User> before = Play(part);
    ASSERT_EQ(before.size(), 1u);
    ASSERT_EQ(before[0].userProgress.MobCells.size(), 2u);

    const std::filesystem::path again = dir / "again.txt";
    std::ofstream(again) << "wait 0.5\ntargets\ntext TutorialText:0\ndump\n";
    const std::vector<User> next = Play(again);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_TRUE(next[0].userProgress.MobCells.empty()) << "a fresh record";
    EXPECT_EQ(next[0].userProgress.DungeonProgress.Mob._id, "SlimeSecond") << "its first boss beaten again";
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"targets":[{"name":"okButton:NewPopupCanvas","kind":"button"}]})");
    EXPECT_NE(Stored("USER.setaside").find("\"MobCells\":[{\"index\":0"), std::string::npos)
        << "the dropped record is kept";
}
