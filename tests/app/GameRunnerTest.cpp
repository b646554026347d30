#include "app/App.h"
#include "app/DeviceClock.h"
#include "app/ExitCode.h"
#include "app/ShownText.h"
#include "app/TargetList.h"
#include "board/GameManager.h"
#include "board/MobsDatabase.h"
#include "board/SpawnerIncome.h"
#include "core/UserJson.h"
#include "platform/ScopedStatic.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/ui/Button.h"
#include "scenes/MainSceneSettings.h"
#include "scenes/StartupHarness.h"
#include "services/CloudSaveDescription.h"
#include "support/TempFolder.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {
using Target = TargetList::Target;

bool Lists(const std::vector<Target>& targets, const std::string& name, const std::string& kind)
{
    return std::find(targets.begin(), targets.end(), Target{name, kind}) != targets.end();
}

size_t CountOf(const std::vector<Target>& targets, const std::string& kind)
{
    return std::count_if(targets.begin(), targets.end(), [&](const Target& t) { return t.kind == kind; });
}

std::string Shown(const std::vector<Target>& targets)
{
    std::string text;
    for (const Target& t : targets) text += t.name + " ";
    return text;
}

// The real main scene through the game's own start-up.
class MainSceneTargetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        h.StoreRecord(ReturningPlayer(300)); // the game's own controls, without the tutorial over them
        h.Start();
        ASSERT_TRUE(h.StepUntil([] { return MainSceneReady::IsSet(); }));
        h.Step(120); // the transition strip arrives
    }
    void Press(const std::string& name)
    {
        GameObject* object = h.engine->FindObjectByName(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(object->GetComponent<Button>()->Click()) << name;
        h.Step(30); // the panels' show and hide animations
    }
    std::vector<Target> Targets() { return TargetList::Current(*h.engine); }

    StartupHarness h;
};
} // namespace

TEST_F(MainSceneTargetsTest, ListsTheSpawnButtonAndTheBoardCellsAndNothingAPanelHides)
{
    std::vector<Target> start = Targets();
    EXPECT_TRUE(Lists(start, "SpawnButton", "button")) << Shown(start);
    EXPECT_TRUE(Lists(start, "UpgradesButton", "button")) << Shown(start);
    EXPECT_TRUE(Lists(start, "sell", "cell")) << Shown(start);
    EXPECT_TRUE(Lists(start, "transition:0", "cell")) << Shown(start);
    EXPECT_FALSE(Lists(start, "mob:0", "cell")) << Shown(start); // no board cell bought yet
    EXPECT_FALSE(Lists(start, "closeButton:UpgradesPanel", "button")) << Shown(start);
    EXPECT_EQ(start, Targets()); // the same scene, the same list

    // The open panel covers the board: its own buttons only, and no cell while board input is off.
    Press("UpgradesButton");
    const int limit = RuntimeDB::localUser->userProgress.CanUnlockedMobsCells;
    ASSERT_GE(limit, 2);
    for (int i = 0; i < limit; ++i) Press("UpgradeElement:BuyNewMobCell:None");
    std::vector<Target> panel = Targets();
    EXPECT_TRUE(Lists(panel, "closeButton:UpgradesPanel", "button")) << Shown(panel);
    EXPECT_TRUE(Lists(panel, "UpgradeElement:BuyNewSpawnerCell:None", "button")) << Shown(panel);
    // Bought up to the level's limit: the row no longer answers.
    EXPECT_FALSE(Lists(panel, "UpgradeElement:BuyNewMobCell:None", "button")) << Shown(panel);
    EXPECT_FALSE(Lists(panel, "SpawnButton", "button")) << Shown(panel);
    EXPECT_EQ(CountOf(panel, "cell"), 0u) << Shown(panel);

    Press("closeButton:UpgradesPanel");
    std::vector<Target> board = Targets();
    EXPECT_TRUE(Lists(board, "SpawnButton", "button")) << Shown(board);
    for (int i = 0; i < limit; ++i) EXPECT_TRUE(Lists(board, "mob:" + std::to_string(i), "cell")) << Shown(board);
    EXPECT_FALSE(Lists(board, "closeButton:UpgradesPanel", "button")) << Shown(board);
    // The other rooms' cells are off screen.
    for (const Target& t : board) EXPECT_NE(t.name.rfind("fighting:", 0), 0u) << t.name;

    // The spawn button shows its caption and the price of the spawn kind.
    EXPECT_EQ(ShownText::Of(*h.engine, "SpawnLabel").text, "Spawn");
    EXPECT_EQ(ShownText::Of(*h.engine, "SpawnButton").error,
              "'SpawnButton' holds 2 shown texts (SpawnLabel, MobPriceText); name one of them");
}

TEST_F(MainSceneTargetsTest, GameReadsLocalTimeFromTheDeviceClock)
{
    auto start = LocalDateTime::Parse("2026-12-25 10:00:00");
    ASSERT_TRUE(start);
    DeviceClock clock(*start, [this] { return h.engine->time().realtime; });
    // Two hours on from the start, whatever the start-up took.
    clock.Move(7200 - h.engine->time().realtime);
    EXPECT_EQ(LocalDateTime::NowText(), "2026-12-25 12:00:00");
    // The time-forward potion pays the hour before the device's now, and the exit time moves to that now.
    GameManager::Instance->FastForwardTime();
    EXPECT_EQ(RuntimeDB::localUser->userProgress.OfflineEarning.lastGameExit, "2026-12-25 12:00:00");
    h.Step(60);
    EXPECT_EQ(LocalDateTime::NowText(), "2026-12-25 12:00:01");
}

namespace {
// The app in-process on the game's scenes, everything on disk in a temporary folder.
class GameRunTest : public ::testing::Test {
protected:
    int Run(const std::string& script, std::vector<std::string> extra = {})
    {
        std::ofstream(dir / "script.txt") << script;
        out.str("");
        err.str("");
        std::vector<std::string> args{"--headless", "--data-dir", data,     "--script", (dir / "script.txt").string(),
                                      "--seed",     "7",          "--lang", "en",       "--clock",
                                      clock};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunApp(args, out, err);
    }
    std::vector<std::string> OutLines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // A player past the tutorial, as an earlier run left them.
    void StoreReturningPlayer()
    {
        std::filesystem::create_directories(data);
        SqlitePreferenceStore(data).SetString("USER", UserJson::Write(ReturningPlayer(300)));
    }
    std::string Saved()
    {
        SqlitePreferenceStore store(data);
        return store.GetString("USER").value_or("");
    }
    std::string CloudDescription()
    {
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(data) / "cloud"))
            if (entry.path().extension() == ".description") {
                std::ifstream in(entry.path());
                return std::string(std::istreambuf_iterator<char>(in), {});
            }
        return {};
    }
    static double Coins(const std::string& recordText)
    {
        JsonReadReport report;
        return UserJson::Read(recordText, report).currency.Coins._value;
    }
    // Seconds from one "YYYY-MM-DD HH:MM:SS" to another on the same day.
    static long SecondsBetween(const std::string& from, const std::string& to)
    {
        auto seconds = [](const std::tm& t) {
            return t.tm_mday * 86400L + t.tm_hour * 3600L + t.tm_min * 60L + t.tm_sec;
        };
        return seconds(*LocalDateTime::Parse(to)) - seconds(*LocalDateTime::Parse(from));
    }

    std::string clock = "2026-12-25 10:00:00"; // the device's local time when a run starts
    TempFolder dir;
    std::string data = (dir / "data").string();
    LogCapture log;
    std::ostringstream out, err;
};

constexpr const char* kSavePrefix = "Last save : ";
} // namespace

TEST_F(GameRunTest, DeviceClockStartsAtTheGivenTimeAndTheClockCommandMovesIt)
{
    // The cloud copy is written a few frames after the pause; the kill keeps the end of the run from
    // writing another one.
    ASSERT_EQ(Run("dump\nclock -7200\npause\nwait 1\nkill\n"), ExitCode::kOk) << err.str();
    // The fresh record was made during start-up, after the given time and within its hour.
    const std::string record = out.str();
    const std::string key = "\"lastGameExit\":\"";
    const size_t at = record.find(key);
    ASSERT_NE(at, std::string::npos) << record;
    const std::string made = record.substr(at + key.size(), 19);
    EXPECT_EQ(made.substr(0, 14), "2026-12-25 10:") << made;
    // The pause wrote the moved local time into the cloud copy's description: two hours back.
    const std::string saved = CloudDescription();
    ASSERT_EQ(saved.rfind(kSavePrefix, 0), 0u) << saved;
    const long moved = SecondsBetween(made, CloudSaveDescription::Read(saved).savedAt);
    EXPECT_LE(moved, -7200 + 60) << made << " / " << saved;
    EXPECT_GE(moved, -7200) << made << " / " << saved;
}

TEST_F(GameRunTest, KillLeavesTheRecordAsOfTheLastSave)
{
    const std::string earn = "click acceptBtn:PrivacyPolicy\nclick UpgradesButton\nwait 0.5\n"
                             "click UpgradeElement:BuyNewMobCell:None\nclick UpgradeElement:BuyNewSpawnerCell:None\n"
                             "click closeButton:UpgradesPanel\nwait 0.5\n"
                             "click SpawnButton\ndrag mob:0 spawner:0\n"
                             "wait 20\n"
                             "dump\n";
    // The spawner's coins since the drag are paid in memory; only the autosave or a pause would write them.
    StoreReturningPlayer();
    ASSERT_EQ(Run(earn + "kill\ndump\n"), ExitCode::kOk) << err.str();
    ASSERT_EQ(OutLines().size(), 1u) << out.str(); // nothing after the kill ran
    const std::string inMemory = OutLines()[0];
    const std::string killed = Saved();
    EXPECT_NE(killed.find("\"SpawnerCells\":[{\"index\":0,\"Mob\":{\"_id\":\"SlimeFirst\"}"), std::string::npos)
        << killed.substr(0, 400);
    EXPECT_GT(Coins(inMemory), Coins(killed));
    EXPECT_EQ(err.str(), "");

    // The same play ended by the runner's normal end keeps everything: that is the pause save.
    std::filesystem::remove_all(data);
    StoreReturningPlayer();
    ASSERT_EQ(Run(earn), ExitCode::kOk) << err.str();
    EXPECT_EQ(Coins(Saved()), Coins(OutLines()[0]));
    EXPECT_EQ(Coins(OutLines()[0]), Coins(inMemory)); // a replay with the same seed earns the same
}

TEST_F(GameRunTest, ANightAwayIsPaidOnceAcrossACrashAndARestart)
{
    // A returning player who left at 20:00 the evening before with a SlimeFirst on a spawner and room for ten hours of
    // it.
    User player;
    player.userProgress.TutorialProgress.mainTutorialComplete = true;
    player.userProgress.TutorialProgress.newTutorialComplete = true;
    player.userProgress.SpawnerCells.emplace_back(0);
    player.userProgress.SpawnerCells.back().Mob = MobReference("SlimeFirst");
    MobsDatabase::SetInstance(MobsDatabase::LoadFromFile((TestAssets() / "mobs.json").string()));
    const double rate = SpawnerIncome::IncomeFromSpawners(player.userProgress);
    MobsDatabase::SetInstance(nullptr);
    ASSERT_GT(rate, 0);
    player.userProgress.Income.coinsPerSecond = rate;
    player.userProgress.OfflineEarning.maxCoinsAmount = rate * 10 * 3600;
    player.userProgress.OfflineEarning.lastGameExit = "2026-12-24 20:00:00";
    {
        std::filesystem::create_directories(data);
        SqlitePreferenceStore store(data);
        store.SetString("USER", UserJson::Write(player));
    }

    // Morning: the night is paid, an autosave follows a minute after start-up, then the game dies.
    const auto exitOf = [](const std::string& record) {
        return UserJson::Read(record).userProgress.OfflineEarning.lastGameExit;
    };
    ASSERT_EQ(Run("click acceptBtn:PrivacyPolicy\nwait 0.5\nclick CollectButton\ndump\nwait 90\nkill\n"), ExitCode::kOk)
        << err.str();
    const std::string paidAt = exitOf(OutLines().at(0)); // the main scene's start, however long start-up took
    // The night is longer than the most the scene pays for, so the whole of that is paid.
    const MainSceneSettings::Offline offline = MainSceneSettings::Load(TestAssets()).offline;
    ASSERT_LT(offline.maxOfflineSeconds, 14 * 3600);
    const double paid =
        offline.fullRateSeconds + (offline.maxOfflineSeconds - offline.fullRateSeconds) * offline.lateRate;
    ASSERT_LT(paid, 10 * 3600);
    EXPECT_GE(Coins(OutLines()[0]), 300 + rate * paid) << "the night";
    const std::string first = Saved();
    const long autosaveAfter = SecondsBetween(paidAt, exitOf(first));
    EXPECT_GT(autosaveAfter, 30) << "the autosave wrote it";
    EXPECT_LE(autosaveAfter, 60);

    // Ten minutes after that autosave (start-up itself takes a while of simulated time): only the time
    // since the autosave is paid, not the night again.
    clock = LocalDateTime::Format(
        LocalDateTime::FromSeconds(LocalDateTime::ToSeconds(*LocalDateTime::Parse(exitOf(first))) + 600));
    ASSERT_EQ(Run("wait 0.5\nclick CollectButton\ndump\n"), ExitCode::kOk) << err.str();
    const long away = SecondsBetween(exitOf(first), exitOf(OutLines().at(0)));
    EXPECT_GE(away, 600);
    EXPECT_NEAR(Coins(OutLines()[0]) - Coins(first), rate * away, rate * 1.5) << away << " s";
    EXPECT_LT(Coins(OutLines()[0]) - Coins(first), rate * 3600) << "not the night again";
}

namespace {
struct BrokenCatalogueCase {
    const char* name;
    const char* file;
    const char* text;
    std::vector<std::string> mode;
};
class BrokenCatalogueTest : public GameRunTest, public ::testing::WithParamInterface<BrokenCatalogueCase> {};

// A catalogue the game cannot read ends the start-up at once, in every mode: status 1 and a message that
// names the file and what is wrong with it, instead of a wait for a main scene that never comes.
TEST_P(BrokenCatalogueTest, EndsTheStartUpWithTheFileAndTheFault)
{
    const BrokenCatalogueCase& c = GetParam();
    ScopedStatics::ResetAll(); // an earlier run in this process left its catalogues published
    const std::filesystem::path assets = dir / "assets";
    std::filesystem::copy(TestAssets(), assets, std::filesystem::copy_options::recursive);
    std::ofstream(assets / c.file, std::ios::trunc) << c.text;
    std::vector<std::string> args{"--data-dir", data, "--seed", "7", "--lang", "en", "--assets", assets.string()};
    for (std::string& word : std::vector<std::string>(c.mode))
        args.push_back(word == "SHOT" ? (dir / "shot.png").string() : word);
    EXPECT_EQ(RunApp(args, out, err), ExitCode::kFailure);
    EXPECT_NE(err.str().find(c.file), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("start-up failed"), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find("not ready"), std::string::npos) << err.str();
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BrokenCatalogueTest,
    ::testing::Values(
        BrokenCatalogueCase{"CutShortHeadless", "mobs.json", "{\"mobs\": [", {"--headless", "--seconds", "1"}},
        BrokenCatalogueCase{"WrongShapeHeadless", "upgrades.json", "[1, 2]", {"--headless", "--seconds", "1"}},
        BrokenCatalogueCase{"CutShortScreenshot", "recipes.json", "{", {"--screenshot", "SHOT"}}),
    [](const ::testing::TestParamInfo<BrokenCatalogueCase>& info) { return info.param.name; });
} // namespace
