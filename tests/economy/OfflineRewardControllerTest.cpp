#include "economy/OfflineRewardController.h"
#include "board/GameManager.h"
#include "economy/EconomyFixture.h"
#include "economy/OfflineClock.h"
#include "economy/OfflineTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "support/FakeHttpClient.h"

#include <optional>

namespace {
constexpr long long kMinute = 60, kHour = 3600, kDay = 24 * kHour;

// A player past the tutorial who earns 2 coins a second, 3 gems an hour and deals 0.5 damage a
// second (the stored figures, without boosts), with caps that only the rows about caps reach.
class OfflineRewardTest : public EconomyTest {
protected:
    OfflineRewardTest()
    {
        progress().TutorialProgress.mainTutorialComplete = true;
        progress().TutorialProgress.newTutorialComplete = true;
        progress().Income.coinsPerSecond = 2;
        progress().Income.gemsPerHour = 3;
        progress().OfflineEarning.maxCoinsAmount = 1e6;
        progress().OfflineEarning.maxGemsAmount = 1e3;
        progress().DungeonProgress.damagePerSecond = 0.5;
        progress().DungeonProgress.mobHealth = 1e6;
        // Boosts running now say nothing of the time away: no row below doubles.
        progress().UserBuffs.earningMultiplier = 2;
        progress().UserBuffs.damageMultiplier = 2;
        MakeAudio();
    }

    OfflineRewardController& MakePanel()
    {
        GameObject& root = GameObject::Create("OfflineRewardController");
        root.SetActive(false);
        GameObject& window = GameObject::Create("Window", &root);
        window.AddComponent<Canvas>();
        auto& panel = root.AddComponent<OfflineRewardController>();
        const auto text = [&window](const char* name) {
            return &GameObject::Create(name, &window).AddComponent<Text>();
        };
        panel.GetCoinsText = text("GetCoinsText");
        panel.GetGemsText = text("GetGemsText");
        panel.EarnedCoinsText = text("EarnedCoinsText");
        panel.MaxEarnedCoinsText = text("MaxEarnedCoinsText");
        panel.EarnedValueSlider = &GameObject::Create("EarnedValueSlider", &window).AddComponent<Slider>();
        panel.CollectButton = &GameObject::Create("CollectButton", &window).AddComponent<Button>();
        panel.CollectX2Button = &GameObject::Create("CollectX2Button", &window).AddComponent<Button>();
        root.SetActive(true);
        return panel;
    }

    void LeftAt(long long seconds) { progress().OfflineEarning.lastGameExit = OfflineClock::Text(seconds); }
    std::string StoredExit() const
    {
        return UserJson::Read(*g.prefs().GetString(RuntimeDB::kUserKey)).userProgress.OfflineEarning.lastGameExit;
    }
    double Coins() { return user().currency.Coins.Value(); }
    WaitingOfflineReward& Waiting() { return progress().OfflineEarning.waitingReward; }
    // The game closed and started again from what it saved, `later` seconds on.
    OfflineRewardController& Restart(long long later)
    {
        device.seconds += later;
        RuntimeDB::localUser = std::make_unique<User>(UserJson::Read(*g.prefs().GetString(RuntimeDB::kUserKey)));
        OfflineRewardController& panel = MakePanel();
        panel.Init();
        return panel;
    }
    double Gems() { return user().currency.Gems.Value(); }

    TimeZoneScope zone{"UTC"};
    SettableLocalTime device;
    const long long now = SettableLocalTime::Start(); // the true time
};

struct AwayCase {
    const char* name;
    std::optional<long long> leftAgo; // the stored exit time, this long before now
    const char* exitText;             // or this text
    long long deviceAhead = 0;        // the device clock reads this far from the true time
    bool network = false;             // the time host has answered with the true time
    bool tutorialDone = true;
    bool fastForward = false; // the potion, instead of the scene's start
    double coinCap = 1e6, health = 1e6;
    // Expected
    double coins = 0, gems = 0, damage = 0;
    long long exitAfter = 0; // the stored exit, from the true time
};

const AwayCase kAway[] = {
    {"AwayExactlyTheIdleTime", 180, nullptr},
    {"AwayAnHour", kHour, nullptr, 0, false, true, false, 1e6, 1e6, 7200, 3, 1800},
    // The first hour pays in full, the next seven at 15% of the rate, nothing after eight; the dungeon
    // counts the first hour only.
    {"AwayTwoHours", 2 * kHour, nullptr, 0, false, true, false, 1e6, 1e6, 8280, 3.45, 1800},
    {"AwayFiveHours", 5 * kHour, nullptr, 0, false, true, false, 1e6, 1e6, 11520, 4.8, 1800},
    {"AwayTheMaximum", 8 * kHour, nullptr, 0, false, true, false, 1e6, 1e6, 14760, 6.15, 1800},
    {"AwayPastTheMaximum", 3 * kDay, nullptr, 0, false, true, false, 1e6, 1e6, 14760, 6.15, 1800},
    {"CapsHoldCoinsAndTheBossHealth", 10 * kMinute, nullptr, 0, false, true, false, 100, 80, 100, 0.5, 80},
    // The exit stays where it was: setting the clock right again must not pay the day twice.
    {"ClockSetBackADay", 0, nullptr, -kDay},
    {"ClockJumpedAYearForward", kHour, nullptr, 365 * kDay, false, true, false, 1e6, 1e6, 14760, 6.15, 1800,
     365 * kDay},
    {"UnreadableExitTime", std::nullopt, "09.03.2024 16:05"},
    {"NetworkDisagreesWithTheDevice", kHour, nullptr, 30 * kDay, true, true, false, 1e6, 1e6, 7200, 3, 1800},
    // Written by a device clock that ran ahead: nothing is paid, and the exit stays, or a start without
    // the time host would pay the month again.
    {"NetworkSeesTheExitAheadOfIt", -30 * kDay, nullptr, 30 * kDay, true, true, false, 1e6, 1e6, 0, 0, 0, 30 * kDay},
    {"TutorialRunning", kHour, nullptr, 0, false, false},
    {"FastForwardPotion", 10, nullptr, 0, false, true, true, 1e6, 1e6, 7200, 3, 1800},
    // The potion pays its hour, but a clock set back still cannot pull the exit back with it.
    {"FastForwardWithTheClockSetBack", -kDay, nullptr, 0, false, true, true, 1e6, 1e6, 7200, 3, 1800, kDay},
};

void PrintTo(const AwayCase& c, std::ostream* out)
{
    *out << c.name;
}

class OfflineAwayTest : public OfflineRewardTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(OfflineAwayTest, PaysForTheTimeAwayOnceAndWritesTheExitInTheSameSave)
{
    const AwayCase& c = GetParam();
    if (c.leftAgo)
        LeftAt(now - *c.leftAgo);
    else
        progress().OfflineEarning.lastGameExit = c.exitText;
    device.seconds = now + c.deviceAhead;
    if (c.network) NetworkTimeManager::TimeHandler(now); // UTC is local here
    progress().TutorialProgress.mainTutorialComplete = progress().TutorialProgress.newTutorialComplete = c.tutorialDone;
    progress().OfflineEarning.maxCoinsAmount = c.coinCap;
    progress().DungeonProgress.mobHealth = c.health;
    const double coins = Coins(), gems = Gems();
    OfflineRewardController& panel = MakePanel();

    if (c.fastForward) {
        GameObject& managerObject = GameObject::Create("GameManager");
        managerObject.SetActive(false);
        auto& manager = managerObject.AddComponent<GameManager>();
        manager.onFastForward.AddListener([&panel](double seconds) { panel.FastForward(seconds); });
        manager.FastForwardTime();
    } else {
        panel.Init();
    }

    EXPECT_DOUBLE_EQ(Waiting().coins, c.coins);
    EXPECT_DOUBLE_EQ(Waiting().gems, c.gems);
    EXPECT_DOUBLE_EQ(Coins(), coins) << "nothing reaches the wallet before Collect";
    EXPECT_DOUBLE_EQ(progress().DungeonProgress.mobHealth, c.health - c.damage);
    EXPECT_EQ(panel.isEnabled, c.coins > 0) << "the panel opens with a reward";
    EXPECT_EQ(StoredExit(), OfflineClock::Text(now + c.exitAfter));
    EXPECT_TRUE(SavedAsIs()) << "the waiting reward and the exit time share the save";

    if (panel.isEnabled) {
        ASSERT_TRUE(panel.CollectButton->Click());
    }
    EXPECT_DOUBLE_EQ(Coins() - coins, c.coins);
    EXPECT_DOUBLE_EQ(Gems() - gems, c.gems);
    EXPECT_TRUE(Waiting().IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, OfflineAwayTest, ::testing::ValuesIn(kAway),
                         [](const auto& info) { return std::string(info.param.name); });

// The coins go into the wallet when the player presses Collect, and count toward the daily gold task
// then, not before and unseen.
TEST_F(OfflineRewardTest, TheRewardReachesTheWalletAndTheGoldTaskOnlyWhenCollected)
{
    TaskInfo gold;
    gold.SetType(TASK_TYPE::COLLECT_GOLD);
    gold.SetGoalCount(1e9);
    progress().Tasks.DailyTasksProgress.Tasks = {gold};
    const auto goldCounted = [this] { return progress().Tasks.DailyTasksProgress.Tasks[0].ProgressCount(); };
    LeftAt(now - kHour);
    OfflineRewardController& panel = MakePanel();
    panel.Init();
    ASSERT_TRUE(panel.isEnabled);
    EXPECT_DOUBLE_EQ(Coins(), 300);
    EXPECT_DOUBLE_EQ(Gems(), 1);
    EXPECT_DOUBLE_EQ(goldCounted(), 0);
    EXPECT_EQ(panel.GetCoinsText->text, "7.20K");

    Forget();
    ASSERT_TRUE(panel.CollectButton->Click());
    EXPECT_DOUBLE_EQ(Coins(), 300 + 7200);
    EXPECT_DOUBLE_EQ(Gems(), 1 + 3);
    EXPECT_DOUBLE_EQ(goldCounted(), 7200);
    EXPECT_FALSE(panel.isEnabled);
    EXPECT_TRUE(Waiting().IsEmpty());
    EXPECT_TRUE(SavedAsIs()) << "the coins and the empty reward share the save";

    panel.CollectButton->Click(); // a second press that got through finds nothing waiting
    EXPECT_DOUBLE_EQ(Coins(), 300 + 7200);
}

// The dungeon's window is its own: shortening it keeps the coins of the time away as they were.
TEST_F(OfflineRewardTest, TheDungeonFightsOnlyItsOwnShareOfTheTimeAway)
{
    LeftAt(now - 2 * kHour);
    device.seconds = now;
    OfflineRewardController& panel = MakePanel();
    panel.dungeonSeconds = 20 * kMinute;
    panel.Init();
    EXPECT_DOUBLE_EQ(Waiting().coins, 8280);
    EXPECT_DOUBLE_EQ(progress().DungeonProgress.mobHealth, 1e6 - 600);
}

// Closed with the panel open (a pause, then gone): the next start shows the same reward again, however
// soon, and it is paid once.
TEST_F(OfflineRewardTest, AQuitWithThePanelOpenShowsTheRewardAgainAndPaysItOnce)
{
    LeftAt(now - kHour);
    MakePanel().Init();
    g.engine().SetApplicationPaused(true);

    OfflineRewardController& again = Restart(10);
    ASSERT_TRUE(again.isEnabled) << "ten seconds away earn nothing new, but the hour still waits";
    EXPECT_EQ(again.GetCoinsText->text, "7.20K");
    EXPECT_DOUBLE_EQ(Coins(), 300);
    ASSERT_TRUE(again.CollectButton->Click());
    EXPECT_DOUBLE_EQ(Coins(), 300 + 7200);

    OfflineRewardController& third = Restart(10);
    EXPECT_FALSE(third.isEnabled);
    EXPECT_DOUBLE_EQ(Coins(), 300 + 7200);
}

// A crash while the reward waits keeps it; the next start adds only the time since the exit written
// with it, and the two together fill the coin storage no further than its cap.
TEST_F(OfflineRewardTest, ALaterStretchAddsToAWaitingRewardUpToTheCap)
{
    LeftAt(now - kHour);
    MakePanel().Init();
    ASSERT_DOUBLE_EQ(Waiting().coins, 7200);

    OfflineRewardController& panel = Restart(30 * kMinute); // died without a pause
    EXPECT_DOUBLE_EQ(Waiting().coins, 7200 + 3600) << "only the half hour since the first reward";
    EXPECT_DOUBLE_EQ(Waiting().fullRateSeconds, kHour + 30 * kMinute);
    EXPECT_TRUE(panel.isEnabled);

    progress().OfflineEarning.maxCoinsAmount = 12000;
    RuntimeDB::SaveUser();
    OfflineRewardController& capped = Restart(kHour);
    EXPECT_DOUBLE_EQ(Waiting().coins, 12000);
    EXPECT_DOUBLE_EQ(Waiting().coinsOverCap, 7200 + 3600 + 7200 - 12000);
    ASSERT_TRUE(capped.CollectButton->Click());
    EXPECT_DOUBLE_EQ(Coins(), 300 + 12000);
}

TEST_F(OfflineRewardTest, ACapBelowZeroNeverTakesFromTheWallet)
{
    LeftAt(now - kHour);
    progress().OfflineEarning.maxCoinsAmount = -1e308;
    progress().OfflineEarning.maxGemsAmount = -5;
    MakePanel().Init();
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(Gems(), 1);
}

TEST_F(OfflineRewardTest, AtTheEndOfTheCalendarTheExitStaysReadableAndPaysOnce)
{
    LeftAt(LocalDateTime::kLastSecond - kHour);
    device.seconds = LocalDateTime::kLastSecond + 5 * kHour; // the device clock runs into year 10000
    MakePanel().Init();
    EXPECT_DOUBLE_EQ(Waiting().coins, 7200) << "the hour up to the calendar's last second";
    EXPECT_EQ(StoredExit(), "9999-12-31 23:59:59");

    Restart(kDay);
    EXPECT_DOUBLE_EQ(Waiting().coins, 7200) << "a start from the saved record has nothing more to pay";
    EXPECT_EQ(StoredExit(), "9999-12-31 23:59:59");
}

TEST_F(OfflineRewardTest, PauseAndResumeWriteTheExitTimeBeforeTheSaveThatGoesToTheCloud)
{
    GameObject::Create("RuntimeDB").AddComponent<RuntimeDB>(); // its creation forgets the record
    RuntimeDB::localUser = std::make_unique<User>();
    std::string cloudExit;
    RuntimeDB::saveToCloud.Set(
        [&cloudExit] { cloudExit = RuntimeDB::localUser->userProgress.OfflineEarning.lastGameExit; });

    device.seconds += kMinute;
    g.engine().SetApplicationPaused(true);
    EXPECT_EQ(cloudExit, FixedLocalTime::kText) << "nothing is recorded before the reward was generated";
    device.seconds = now;

    MakePanel().Init();
    device.seconds += 10 * kMinute;
    g.engine().SetApplicationPaused(true);
    EXPECT_EQ(cloudExit, OfflineClock::Text(now + 10 * kMinute));
    EXPECT_EQ(StoredExit(), cloudExit);

    device.seconds -= kDay; // the player sets the clock back while the game is in the background
    g.engine().SetApplicationPaused(false);
    EXPECT_EQ(cloudExit, OfflineClock::Text(now + 10 * kMinute)) << "the exit time never moves back";
    RuntimeDB::saveToCloud.Clear();
}

// The time host asked at start has not answered when the main scene starts: its clock is the one the
// player cannot set, so the reward waits for it (or for its failure).
TEST_F(OfflineRewardTest, WhileTheTimeHostIsAnsweringTheRewardWaitsForIt)
{
    for (const bool answers : {true, false}) {
        SCOPED_TRACE(answers ? "answers" : "fails");
        Waiting() = {};
        LeftAt(now - kHour);
        device.seconds = now + 30 * kDay;
        NetworkTimeManager::Reset();
        auto http = std::make_shared<FakeHttpClient>();
        GameObject& object = GameObject::Create("NetworkTimeManager");
        object.SetActive(false);
        auto& network = object.AddComponent<NetworkTimeManager>();
        network.http = http;
        network.timeHost = "time.example";
        object.SetActive(true);
        g.Step();
        ASSERT_TRUE(NetworkTimeManager::Waiting());

        OfflineRewardController& panel = MakePanel();
        panel.Init();
        g.Step(2);
        EXPECT_DOUBLE_EQ(Waiting().coins, 0) << "not yet";
        ASSERT_TRUE(http->RespondToLast(answers ? FakeHttpClient::Answer(TimeHostBody(now))
                                                : FakeHttpClient::Failure("Connection refused")));
        g.Step(2);
        // UTC is local here. Without an answer the device's clock is all there is: the most eight hours
        // away pay, one in full and seven at 15% of the rate.
        EXPECT_DOUBLE_EQ(Waiting().coins, answers ? 7200 : 2 * 7380);
        EXPECT_EQ(StoredExit(), OfflineClock::Text(answers ? now : now + 30 * kDay));
        GameObject::Destroy(&object);
        GameObject::Destroy(&panel.gameObject());
        g.Step();
    }
}

// Ten minutes of 2 coins a second against a cap of 100, and 12 gems an hour, as the panel shows them.
class OfflinePanelTest : public OfflineRewardTest {
protected:
    OfflinePanelTest()
    {
        LeftAt(now - 10 * kMinute);
        progress().OfflineEarning.maxCoinsAmount = 100;
        progress().Income.gemsPerHour = 12;
    }
};

TEST_F(OfflinePanelTest, ShowsTheAmountsAgainstTheCapAndTheAdvertPaysTwiceMore)
{
    OfflineRewardController& panel = MakePanel();
    std::function<void()> reward;
    panel.showRewardedAd.Set([&reward](std::function<void()> action) { reward = std::move(action); });
    panel.Init();

    EXPECT_EQ(panel.GetCoinsText->text, "100");
    EXPECT_EQ(panel.EarnedCoinsText->text, "100");
    EXPECT_EQ(panel.MaxEarnedCoinsText->text, "100");
    EXPECT_EQ(panel.GetGemsText->text, "2");
    EXPECT_FLOAT_EQ(panel.EarnedValueSlider->normalizedValue(), 1);
    EXPECT_DOUBLE_EQ(Coins(), 300) << "nothing before the player collects";
    EXPECT_TRUE(panel.CollectX2Button->IsInteractable());

    ASSERT_TRUE(panel.CollectX2Button->Click());
    ASSERT_TRUE(reward) << "an advert was asked for";
    EXPECT_TRUE(panel.isEnabled) << "until the advert has paid";
    EXPECT_DOUBLE_EQ(Coins(), 300);
    Forget();
    reward();
    EXPECT_DOUBLE_EQ(Coins(), 300 + 300) << "three times in all";
    EXPECT_DOUBLE_EQ(Gems(), 1 + 6);
    EXPECT_FALSE(panel.isEnabled);
    EXPECT_TRUE(SavedAsIs());
}

TEST_F(OfflinePanelTest, CollectPaysOnceAndHidesThePanel)
{
    OfflineRewardController& panel = MakePanel();
    panel.Init();
    ASSERT_TRUE(panel.isEnabled);
    // Without adverts the advert button asks for none and pays nothing.
    ASSERT_TRUE(panel.CollectX2Button->Click());
    EXPECT_DOUBLE_EQ(Coins(), 300);
    EXPECT_TRUE(panel.isEnabled);

    ASSERT_TRUE(panel.CollectButton->Click());
    EXPECT_FALSE(panel.isEnabled);
    EXPECT_FALSE(panel.canvas->enabled());
    EXPECT_DOUBLE_EQ(Coins(), 300 + 100);
}

TEST_F(OfflinePanelTest, TheAdvertButtonWaitsForSomethingToPay)
{
    progress().Income.coinsPerSecond = 0;
    progress().Income.gemsPerHour = 0;
    progress().DungeonProgress.damagePerSecond = 0;
    OfflineRewardController& panel = MakePanel();
    panel.Init();
    ASSERT_TRUE(panel.isEnabled) << "ten minutes away, with nothing earned in them";
    EXPECT_FALSE(panel.CollectX2Button->IsInteractable());
    panel.GenerateRewardsPanel(5, 0);
    EXPECT_TRUE(panel.CollectX2Button->IsInteractable());
}
} // namespace
