#include "board/GameManager.h"
#include "board/TransitionStrip.h"
#include "core/RuntimeDB.h"
#include "core/records/Inventory.h"
#include "economy/MultiplierControllerPanel.h"
#include "economy/OfflineClock.h"
#include "economy/OfflineRewardController.h"
#include "economy/OfflineTime.h"
#include "platform/Application.h"
#include "platform/ui/Button.h"
#include "rooms/dungeon/DungeonRoomController.h"
#include "scenes/rooms/MainRoomBuilder.h"
#include "tutorial/TutorialFixture.h"
#include "ui/GameSettings.h"
#include "ui/MainCameraController.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// The switches of the settings panel that build the main scene again.
const char* const kRebuildingSwitches[] = {"languageButton:Toggle", "tierMarksButton:Toggle"};

// The whole main scene, built again by a switch of the settings panel while the run goes on.
class SceneRebuildTest : public TutorialTest, public ::testing::WithParamInterface<const char*> {
protected:
    SceneRebuildTest() { Application::SetSystemLanguage("English"); }
    ~SceneRebuildTest() override { Application::SetSystemLanguage("English"); }

    // Presses the switch, waits for the new scene's start and closes the panel it opens again.
    void Rebuild()
    {
        g().Click(MainRoomBuilder::kSettingsButtonName);
        g().StepSeconds(0.5);
        Rebuilt([this] { g().Click(GetParam()); });
        g().Click("closeButton:GameSettings");
        g().StepSeconds(0.5);
    }
    // The same switch from a room without the settings button (as a cloud-copy choice may come); the
    // settings panel that opens again is closed unless a panel over it would take the press.
    void RebuildFromAnyRoom(bool closeSettings = true)
    {
        GameSettings* settings = Engine::Current().FindObjectOfType<GameSettings>(true);
        ASSERT_NE(settings, nullptr);
        Rebuilt([settings, this] {
            if (std::string(GetParam()).starts_with("language"))
                settings->NextLanguage();
            else
                settings->ChangeTierMarksValue(!user().Settings.tierMarks);
        });
        if (!closeSettings) return;
        g().Click("closeButton:GameSettings");
        g().StepSeconds(0.5);
    }
    template <class F> void Rebuilt(F press)
    {
        // The old manager's reference empties when it goes; the new one may reuse its address.
        const Ref<GameManager> before(GameManager::Instance.get());
        press();
        ASSERT_TRUE(g().StepUntil(
            [&before] { return !before && GameManager::Instance && GameManager::Instance->isInitialize; }, 20));
        g().StepSeconds(0.5);
    }
    static MultiplierControllerPanel* Boost(PotionType type)
    {
        for (auto* panel : Engine::Current().FindObjectsOfType<MultiplierControllerPanel>(true))
            if (panel->boostType == type) return panel;
        return nullptr;
    }
};

// A boost running when the scene is built again runs on to its end, with its read-out, and then ends.
TEST_P(SceneRebuildTest, ARunningBoostRunsOnToItsEndAndThenEnds)
{
    Start(BoardPlayer({"SlimeFirst"}));
    ASSERT_TRUE(Boost(PotionType::EarningDouble)->ActivateBoost(PotionType::EarningDouble));
    const double end = g().engine().time().time + progress().UserBuffs.earningMultiplierDuration;
    g().StepSeconds(10);
    Rebuild();
    const double left = end - g().engine().time().time;

    MultiplierControllerPanel* panel = Boost(PotionType::EarningDouble);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsRunning());
    EXPECT_NEAR(panel->savedTurboBoost(), left, 1e-3);
    EXPECT_TRUE(panel->gameObject().activeInHierarchy()) << "the read-out shows";
    EXPECT_DOUBLE_EQ(progress().UserBuffs.earningMultiplier, 2);

    g().StepSeconds(left + 0.1);
    EXPECT_FALSE(panel->IsRunning());
    EXPECT_DOUBLE_EQ(progress().UserBuffs.earningMultiplier, 1) << "the boost ended";
}

// The time away is paid once a run: a switch after the device clock moved on pays nothing, and the
// exit time is written anew.
TEST_P(SceneRebuildTest, TheTimeAwayIsNotPaidAgain)
{
    SettableLocalTime device;
    User player = BoardPlayer({}, {"SlimeThird"});
    player.userProgress.OfflineEarning.lastGameExit = OfflineClock::Text(device.seconds);
    player.userProgress.OfflineEarning.maxCoinsAmount = 1e12;
    Start(std::move(player));
    device.seconds += 5400;
    const double coins = user().currency.Coins.Value();
    Rebuild();
    const double rate = progress().Income.coinsPerSecond;
    ASSERT_GT(rate, 0);
    EXPECT_LT(user().currency.Coins.Value() - coins, rate * 60) << "only the payouts of the seconds played";
    EXPECT_FALSE(Engine::Current().FindObjectOfType<OfflineRewardController>()->isEnabled);
    EXPECT_EQ(progress().OfflineEarning.lastGameExit, OfflineClock::Text(device.seconds));
}

// A reward left on the offline panel is still there after the switch, and Collect pays it once.
TEST_P(SceneRebuildTest, AWaitingOfflineRewardIsShownAgainAndPaidOnce)
{
    SettableLocalTime device;
    User player = BoardPlayer({}, {"SlimeThird"});
    player.userProgress.OfflineEarning.lastGameExit = OfflineClock::Text(device.seconds - 3600);
    player.userProgress.OfflineEarning.maxCoinsAmount = 1e12;
    Start(std::move(player));
    const auto panel = [] { return Engine::Current().FindObjectOfType<OfflineRewardController>(); };
    ASSERT_TRUE(panel()->isEnabled);
    const double waiting = progress().OfflineEarning.waitingReward.coins;
    ASSERT_GT(waiting, 0);

    RebuildFromAnyRoom(false); // the offline panel stands over the settings
    ASSERT_TRUE(panel()->isEnabled) << "the rebuilt scene shows it again";
    EXPECT_DOUBLE_EQ(progress().OfflineEarning.waitingReward.coins, waiting) << "nothing added, nothing paid";
    const double coins = user().currency.Coins.Value();
    ASSERT_TRUE(panel()->CollectButton->Click());
    EXPECT_NEAR(user().currency.Coins.Value() - coins, waiting, 1e-6);

    RebuildFromAnyRoom();
    EXPECT_FALSE(panel()->isEnabled);
    EXPECT_LT(user().currency.Coins.Value() - coins - waiting, progress().Income.coinsPerSecond * 60)
        << "only the payouts of the seconds played";
}

// A switch in the middle of the tutorial leaves it on its step: nothing it granted is granted again, and
// it goes on to its end from there.
TEST_P(SceneRebuildTest, TheTutorialGoesOnFromItsStepWithoutGrantingAgain)
{
    Start(User{});
    WalkTo(5);
    const size_t boardCells = progress().MobCells.size(), spawnerCells = progress().SpawnerCells.size(),
                 fightCells = progress().FightCells.size();
    const int level = progress().Level.userLevel;
    Rebuild();
    EXPECT_EQ(StepNumber(), 5);
    EXPECT_TRUE(PanelShown(5));
    EXPECT_FALSE(PanelShown(0));
    EXPECT_FALSE(GameManager::Instance->TransitionStrip->forceHide) << "step 5 shows the strip";

    WalkTo(9);
    EXPECT_EQ(progress().MobCells.size(), boardCells);
    EXPECT_EQ(progress().SpawnerCells.size(), spawnerCells);
    EXPECT_EQ(progress().FightCells.size(), fightCells);
    EXPECT_EQ(progress().Level.userLevel, level);
    EXPECT_EQ(boardCells, 2u);
    EXPECT_EQ(level, 2);
}

// In the dungeon steps the slots armed so far come back: a switch at the free potion's step still lets
// the potion, the boss and the last pop-up end the tutorial.
TEST_P(SceneRebuildTest, ASwitchInTheDungeonStepsStillLetsTheTutorialEnd)
{
    Start(User{});
    WalkTo(10);
    RebuildFromAnyRoom();
    EXPECT_EQ(StepNumber(), 10);
    EXPECT_EQ(MainCameraController::ActiveRoom, RoomType::Dungeon) << "back in the room the steps left it in";
    WalkTo(13);
    Press("okButton:NewPopupCanvas");
    EXPECT_TRUE(progress().TutorialProgress.IsComplete());
}

// The new scene hears only its own listeners: one the old scene left on the game's events (as a listener
// that never unsubscribes would) is gone, and no event gathers listeners with each switch.
TEST_P(SceneRebuildTest, TheNewSceneHearsNoListenerOfTheOldOne)
{
    Start(BoardPlayer({"SlimeFirst"}));
    const auto counts = [] {
        return std::vector<size_t>{GameManager::onLevelUp.ListenerCount(),
                                   GameManager::OnUserLevelChange.ListenerCount(),
                                   Inventory::OnPotionsCountChanged.ListenerCount(),
                                   MainCameraController::OnRoomChange.ListenerCount(),
                                   DungeonRoomController::onChapterOpened.ListenerCount(),
                                   RuntimeDB::OnCheckpointSave.ListenerCount()};
    };
    const std::vector<size_t> built = counts();
    int oldSceneCalls = 0;
    GameManager::onLevelUp.AddListener([&oldSceneCalls] { ++oldSceneCalls; });
    Inventory::OnPotionsCountChanged.AddListener([&oldSceneCalls] { ++oldSceneCalls; });
    Rebuild();
    GameManager::onLevelUp.Raise();
    Inventory::OnPotionsCountChanged.Raise();
    EXPECT_EQ(oldSceneCalls, 0);
    EXPECT_EQ(counts(), built);
    Rebuild();
    EXPECT_EQ(counts(), built);
}

// The rebuilt scene's board is heard as before: a bought mob and a merge each sound once, no more
// (listeners left from the old scene) and no less (none on the new one).
TEST_P(SceneRebuildTest, TheBoardSoundsOnceAfterASwitch)
{
    Start(BoardPlayer({"SlimeFirst", ""}, {}, 1e6));
    Rebuild();
    const int spawns = g().Played(SoundType::spawn), merges = g().Played(SoundType::merge);
    Press("SpawnButton");
    g().StepSeconds(0.5);
    EXPECT_EQ(g().Played(SoundType::spawn) - spawns, 1) << "the bought mob";
    DragCells("mob:0", "mob:1");
    g().StepSeconds(0.5);
    EXPECT_EQ(g().Played(SoundType::merge) - merges, 1);
}

INSTANTIATE_TEST_SUITE_P(EitherSwitch, SceneRebuildTest, ::testing::ValuesIn(kRebuildingSwitches));
} // namespace
