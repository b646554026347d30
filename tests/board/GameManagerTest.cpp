/*
 * Starts the main room from a chosen player record and checks what the game manager makes of it:
 * cells and their views, limits, income, offline reward, the transition strip and the names
 * scripts use for cells. Each test passes its record to Start, which returns once the manager has
 * initialised, and then acts through cells or the manager. Results are read from the scene, the
 * live record and the stored text. Where an effect takes time, the test steps the clock itself.
 */
#include "board/BoardFixture.h"
#include "board/RoomController.h"
#include "board/SpawnerController.h"
#include "board/TransitionStrip.h"
#include "core/FixedLocalTime.h"
#include "economy/OfflineRewardController.h"
#include "platform/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "ui/RoomCanvasController.h"

#include <algorithm>

namespace {
using GameManagerTest = BoardTest;

TEST_F(GameManagerTest, TheSceneStartBuildsTheRecordsCellsRaisesTheLimitsAndShowsTheMainRoom)
{
    User player = BoardPlayer({"SlimeFirst", "", "SlimeSecond"}, {""});
    player.userProgress.TransitionCells[2].Mob = MobReference("SlimeThird");
    ASSERT_NO_FATAL_FAILURE(Start(std::move(player)));

    EXPECT_EQ(ViewOf(Cell("mob:0")), "mob/SlimeFirst");
    EXPECT_TRUE(Cell("mob:1").IsFree());
    EXPECT_EQ(ViewOf(Cell("mob:2")), "mob/SlimeSecond");
    EXPECT_EQ(ScriptTargets::Resolve("mob:3"), nullptr) << "not bought";
    EXPECT_EQ(ViewOf(Cell("transition:2")), "mob/SlimeThird");
    EXPECT_TRUE(Cell("spawner:0").IsFree());

    const OpenProgressByLevel& row = *UserProgressDatabase::Instance()->GetProgressByLevel(0);
    EXPECT_EQ(progress().CanUnlockedMobsCells, row.mobCells);
    // The board limit is read from the live record and the spawner limit from the stored text,
    // which shows that the raised limits were also saved.
    EXPECT_EQ(UserJson::Read(Stored()).userProgress.CanUnlockedSpawnerCells, row.spawnerCells);

    const auto& strip = *GameManager::Instance->TransitionStrip;
    EXPECT_TRUE(strip.isInitialize);
    const auto& triggers = strip.animator->TriggerHistory();
    // The whole history is searched, since other triggers may have followed "show".
    EXPECT_NE(std::find(triggers.begin(), triggers.end(), "show"), triggers.end());
    EXPECT_TRUE(parts.layers[0]->canvas->enabled());
    EXPECT_FALSE(parts.layers[2]->canvas->enabled());
    for (GameObject* room : parts.rooms)
        EXPECT_EQ(room->transform.localPosition, room->GetComponent<RoomController>()->EndPos);
}

TEST_F(GameManagerTest, SpawnerMobsArriveWithinTheFirstSecondAndTheirCellsWaitForThem)
{
    ASSERT_NO_FATAL_FAILURE(Start(BoardPlayer({"SlimeFirst"}, {"SlimeSecond", "SlimeThird"})));
    const double start = Engine::Current().time().time;
    CellController& first = Cell("spawner:0");
    CellController& second = Cell("spawner:1");

    // Until its mob is there a spawner cell refuses drops: the record's mob would be lost.
    CellController& waiting = first.IsFree() ? first : second;
    // One of the two mobs may already have arrived, so the test takes a cell that is still empty.
    // The cell counts as free although the record already names its mob, and that gap is what the
    // refused drop protects.
    ASSERT_TRUE(waiting.IsFree());
    const std::string waitingFor = waiting.RecordMobId();
    Cell("mob:0").CheckInteractions(&waiting);
    EXPECT_EQ(waiting.RecordMobId(), waitingFor);
    EXPECT_EQ(progress().MobCells[0].Mob._id, "SlimeFirst");
    EXPECT_TRUE(Cell("mob:0").Mob() != nullptr);

    // -1 stands for not arrived, because 0 is a valid arrival time.
    double arrived[2] = {-1, -1};
    g().StepUntil(
        [&] {
            const double now = Engine::Current().time().time - start;
            // Keeps only the first frame in which the view is seen; later frames must not
            // overwrite it.
            if (arrived[0] < 0 && first.Mob()) arrived[0] = now;
            if (arrived[1] < 0 && second.Mob()) arrived[1] = now;
            return arrived[0] >= 0 && arrived[1] >= 0;
        },
        120);
    for (double at : arrived) {
        // Also fails if a mob never came, since its time is then still -1.
        EXPECT_GE(at, 0);
        // One frame of 1/60 s is allowed on top of the second, because an arrival is noticed only
        // at a frame.
        EXPECT_LE(at, 1.0 + 1.0 / 60);
    }
    EXPECT_EQ(ViewOf(first), "mob/SlimeSecond");
    EXPECT_EQ(ViewOf(second), "mob/SlimeThird");
    EXPECT_TRUE(first.gameObject().GetComponentInChildren<SpawnerController>()->animator()->GetBool("isActivated"));
}

TEST_F(GameManagerTest, AMobMovedOntoASpawnerEarnsFromThenOn)
{
    // Starting with no coins makes the later balance equal to what the spawner paid.
    ASSERT_NO_FATAL_FAILURE(Start(BoardPlayer({"SlimeSecond"}, {""}, 0)));
    CellController& spawner = Cell("spawner:0");
    EXPECT_FALSE(spawner.gameObject().GetComponentInChildren<SpawnerController>()->animator()->GetBool("isActivated"));

    Drag("mob:0", "spawner:0");

    const double income = catalogue->GetMobByID("SlimeSecond")->mobIncome;
    EXPECT_DOUBLE_EQ(progress().Income.coinsPerSecond, income);
    EXPECT_TRUE(spawner.gameObject().GetComponentInChildren<SpawnerController>()->animator()->GetBool("isActivated"));
    EXPECT_TRUE(SavedNow(Stored()));
    // 1.05 s leaves room for one payout of a second's income but not for two.
    g().StepSeconds(1.05);
    EXPECT_DOUBLE_EQ(user().currency.Coins.Value(), income) << "the payout loop runs";
}

TEST_F(GameManagerTest, FastForwardPaysTheLastHourAgain)
{
    // Set before Start, so the game runs on the fixed time from the beginning and the exit time
    // can be compared exactly.
    FixedLocalTime clock;
    ASSERT_NO_FATAL_FAILURE(Start(BoardPlayer({})));
    // The board has no spawner mobs, so the rate is set by hand: 2 coins a second for an hour is
    // 7200, far below the cap set next.
    progress().Income.coinsPerSecond = 2;
    progress().OfflineEarning.maxCoinsAmount = 1e6;
    const double coins = user().currency.Coins.Value();
    GameManager::Instance->FastForwardTime();
    EXPECT_DOUBLE_EQ(progress().OfflineEarning.waitingReward.coins, 2 * 3600) << "on the panel";
    EXPECT_EQ(progress().OfflineEarning.lastGameExit, FixedLocalTime::kText) << "paid up to now";
    EXPECT_TRUE(SavedNow(Stored()));
    auto* offline = g().engine().FindObjectOfType<OfflineRewardController>(true);
    ASSERT_NE(offline, nullptr);
    // The reward only waits on the panel until this click, and then reaches the balance.
    ASSERT_TRUE(offline->CollectButton->Click());
    EXPECT_DOUBLE_EQ(user().currency.Coins.Value(), coins + 2 * 3600);
}

TEST_F(GameManagerTest, TheTransitionStripStaysHiddenWhileForced)
{
    ASSERT_NO_FATAL_FAILURE(Start(BoardPlayer({})));
    TransitionStrip& strip = *GameManager::Instance->TransitionStrip;
    // Relies on a history that is not empty, which holds because the scene start has already shown
    // the strip.
    const auto last = [&strip] { return strip.animator->TriggerHistory().back(); };
    strip.ForceHide();
    EXPECT_EQ(last(), "hide");
    // The count is compared, not the last trigger, so any trigger fired by Show while the strip is
    // forced hidden is noticed.
    const size_t fired = strip.animator->TriggerHistory().size();
    strip.Show();
    EXPECT_EQ(strip.animator->TriggerHistory().size(), fired);
    strip.ForceShow();
    EXPECT_EQ(last(), "show");
    strip.Hide();
    strip.Show();
    EXPECT_EQ(last(), "show");
}
} // namespace

// A cell named by what it holds is the lowest-numbered one of its group holding that kind, whichever
// free cell a spawn took; the numbered names stay the only ones listed.
TEST_F(GameManagerTest, ACellNamedByItsMobIsTheFirstOfItsGroupHoldingIt)
{
    User player = BoardPlayer({"", "SlimeSecond", "SlimeFirst", "SlimeSecond"}, {"SlimeFirst"});
    ASSERT_NO_FATAL_FAILURE(Start(std::move(player)));

    struct Case {
        const char* name;
        const char* same; // the numbered name it stands for; null: none
    };
    // SlimeSecond is in board cells 1 and 3, so its name gives mob:1. SlimeFirst is on the board
    // and on a spawner, and the prefix decides which is meant. The last two find nothing:
    // SlimeThird is nowhere, and no transition cell holds SlimeFirst.
    for (const Case& c :
         {Case{"mob:SlimeSecond", "mob:1"}, Case{"mob:SlimeFirst", "mob:2"}, Case{"spawner:SlimeFirst", "spawner:0"},
          Case{"mob:SlimeThird", nullptr}, Case{"transition:SlimeFirst", nullptr}}) {
        GameObject* cell = ScriptTargets::Resolve(c.name);
        if (c.same) {
            EXPECT_EQ(cell, ScriptTargets::Resolve(c.same)) << c.name;
            // Without this check two null results would count as equal.
            EXPECT_NE(cell, nullptr) << c.name;
        } else {
            EXPECT_EQ(cell, nullptr) << c.name;
        }
    }
    const std::vector<std::string> names = ScriptTargets::Names();
    EXPECT_EQ(std::find(names.begin(), names.end(), "mob:SlimeSecond"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "mob:1"), names.end());
}
