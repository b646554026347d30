/*
 * Tests buying a mob with the spawn button: the price, the choice of cell, the refusals, and the
 * experience, levels and achievements that follow. Most tests start a board with chosen cells and
 * coins, press the button or call SpawnMob, and then compare the record, the store and the sounds.
 * Tests that expect no save first delete the stored key, so that its presence afterwards reveals a
 * write. The last suite covers the free spawn given to a player who has nothing left to play with.
 */
#include "board/BoardFixture.h"
#include "board/MobCellsController.h"
#include "board/MobSO.h"
#include "core/LargeNumber.h"
#include "goals/NewCellPopup.h"
#include "platform/ui/Text.h"
#include "ui/BoardFullNotice.h"
#include "ui/LocalizationService.h"
#include "ui/MainUIController.h"
#include "ui/NoCurrencyController.h"

#include <map>

namespace {
using SpawnTest = BoardTest;

// The price of SlimeFirst, the fresh spawn kind.
constexpr double kPrice = 15;

// Nothing is bought or saved; the press is answered with the failure sound and a word on why.
TEST_F(SpawnTest, ABoardWithoutAFreeCellBuysNothingAndSaysWhy)
{
    // Both cells are taken, so the press fails for lack of room; that is why the popup about coins
    // must stay closed further down.
    ASSERT_NO_FATAL_FAILURE(Start(BoardPlayer({"SlimeFirst", "SlimeSecond"})));
    const std::string before = UserJson::Write(user());
    // With the key gone, any later save would create it again, even one that wrote an identical
    // record.
    g().prefs().DeleteKey(RuntimeDB::kUserKey);
    game->audio().played.clear();

    g().Click("SpawnButton");

    EXPECT_EQ(UserJson::Write(user()), before);
    EXPECT_FALSE(g().prefs().HasKey(RuntimeDB::kUserKey));
    ASSERT_EQ(game->audio().played.size(), 1u);
    EXPECT_EQ(game->audio().played[0].id, "sound/failure");
    EXPECT_FALSE(NoCurrencyController::Instance->isEnabled);
    const auto notices = game->engine().FindObjectsOfType<BoardFullNotice>();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0]->IsShowing());
    EXPECT_TRUE(notices[0]->text->gameObject().activeInHierarchy());
    EXPECT_EQ(notices[0]->text->text, LocalizationService::GetTranslate(BoardFullNotice::kTextKey));
    // Runs a little past the notice's display time, so the check does not depend on the exact
    // frame in which it hides.
    g().StepSeconds(BoardFullNotice::kShowSeconds + 0.1);
    EXPECT_FALSE(notices[0]->IsShowing());
    EXPECT_FALSE(notices[0]->text->gameObject().activeInHierarchy());
}

TEST_F(SpawnTest, TooFewCoinsOnlyOpensThePopupWithTheShortfall)
{
    User player = BoardPlayer({"", ""}, {}, 10);
    player.userProgress.TransitionCells[0].Mob = MobReference("SlimeFirst"); // not stuck: one mob to play
    ASSERT_NO_FATAL_FAILURE(Start(std::move(player)));
    const std::string before = UserJson::Write(user());
    g().prefs().DeleteKey(RuntimeDB::kUserKey);
    game->audio().played.clear();

    g().Click("SpawnButton");

    ASSERT_TRUE(NoCurrencyController::Instance->isEnabled);
    const std::string text = NoCurrencyController::Instance->description->text;
    // The popup names what is missing and not the price: 15 - 10 = 5 coins.
    EXPECT_TRUE(text.ends_with(" " + LargeNumber::ToString(kPrice - 10) + "!")) << text;
    EXPECT_EQ(UserJson::Write(user()), before);
    EXPECT_FALSE(g().prefs().HasKey(RuntimeDB::kUserKey));
    EXPECT_EQ(Played(SoundType::spawn), 0);
    EXPECT_EQ(Played(SoundType::failure), 1);
    EXPECT_TRUE(Cell("mob:0").IsFree());
    EXPECT_TRUE(Cell("mob:1").IsFree());
}

TEST_F(SpawnTest, ExactlyThePriceBuysTheMobAndLeavesNothing)
{
    // The boundary case: coins equal to the price are enough. Only the second cell is free, so the
    // random choice has a single possible result.
    ASSERT_NO_FATAL_FAILURE(Start(BoardPlayer({"SlimeSecond", ""}, {}, kPrice)));
    game->audio().played.clear();

    g().Click("SpawnButton");

    EXPECT_EQ(user().currency.Coins.Value(), 0);
    EXPECT_EQ(progress().MobCells[1].Mob._id, "SlimeFirst");
    EXPECT_EQ(ViewOf(Cell("mob:1")), "mob/SlimeFirst");
    EXPECT_FALSE(Cell("mob:1").IsFree());
    EXPECT_EQ(progress().Leaderboard.spawnedMobs, 1);
    EXPECT_EQ(Played(SoundType::spawn), 1);
    // A bought mob grants half of its kind's experience, the same share that a merge result
    // grants.
    EXPECT_DOUBLE_EQ(progress().Level.userExperience, catalogue->GetMobByID("SlimeFirst")->MobExperience / 2);
    EXPECT_TRUE(SavedNow(Stored()));
    EXPECT_EQ(parts.ui->MobPriceText->text, LargeNumber::ToString(kPrice)) << "the spawn kind did not change";
}

TEST_F(SpawnTest, TheChosenCellIsUniformOverTheFreeCells)
{
    ASSERT_NO_FATAL_FAILURE(Start(BoardPlayer({"", "SlimeLast", "", ""}, {}, 1e9)));
    MobCellsController& board = *GameManager::Instance->MobCellsController;
    std::map<int, int> chosen;
    constexpr int kTrials = 600;
    for (int i = 0; i < kTrials; ++i) {
        // Spawns directly on the board controller, so the button and its checks play no part in
        // the distribution.
        board.SpawnMobRandom(catalogue->GetActiveMob());
        for (int index : {0, 2, 3})
            if (!Cell("mob:" + std::to_string(index)).IsFree()) {
                ++chosen[index];
                CellController& cell = Cell("mob:" + std::to_string(index));
                // The view is fetched before the cell is cleared, because the cell is the way to
                // reach it. Emptying the cell restores the same three free cells for the next
                // trial.
                MobController* view = cell.Mob();
                cell.ClearMob();
                view->SendToPool(); // no need to wait for the end of its sale animation
            }
    }
    EXPECT_EQ(chosen.count(1), 0u);
    // The sum shows that each trial filled one of the three free cells, and none was lost or
    // counted twice.
    EXPECT_EQ(chosen[0] + chosen[2] + chosen[3], kTrials);
    // The expected count is 600 / 3 = 200 per cell. The standard deviation is the square root of
    // 600 * 1/3 * 2/3, about 11.5, so the tolerance of 45 is nearly four deviations: wide enough
    // for chance, narrow enough to expose a favoured cell.
    for (int index : {0, 2, 3}) EXPECT_NEAR(chosen[index], kTrials / 3, 45) << "cell " << index;
}

TEST_F(SpawnTest, ALevelGainRaisesTheLimitsAndSaves)
{
    User player = BoardPlayer({""});
    // Just short of level 3, so half the experience of one SlimeFirst is enough to cross the
    // threshold.
    player.userProgress.Level.userExperience = 298;
    player.userProgress.Level.userLevel = 2;
    ASSERT_NO_FATAL_FAILURE(Start(std::move(player)));
    int levelChanges = 0;
    auto listening = GameManager::OnUserLevelChange.Subscribe([&levelChanges] { ++levelChanges; });

    GameManager::SpawnMob();

    EXPECT_EQ(progress().Level.userLevel, 3);
    EXPECT_EQ(levelChanges, 1);
    const OpenProgressByLevel& row = *UserProgressDatabase::Instance()->GetProgressByLevel(3);
    // The limits are read from the store, so they must have been raised before the save and not
    // after it.
    const User saved = UserJson::Read(Stored());
    EXPECT_EQ(saved.userProgress.CanUnlockedMobsCells, row.mobCells);
    EXPECT_EQ(saved.userProgress.CanUnlockedSpawnerCells, row.spawnerCells);
    EXPECT_EQ(saved.userProgress.CanUnlockedFightingCells, row.fightCells);
}

TEST_F(SpawnTest, TheFirstSlimeBoughtUnlocksTheFirstChapterOnce)
{
    auto map = std::make_shared<MapAchievementsDatabase>();
    AchievementElement element;
    element.AchievementType = AchievementType::ChapterUnlocked;
    element.achievementRequirement = "Slime";
    // This index is what the unlock event reports, hence the single 2 expected below.
    element.index = 2;
    map->AchievementElements.push_back(element);
    MapAchievementsDatabase::SetInstance(map);
    // The map is published before Start, and two free cells are needed because the test spawns
    // twice.
    ASSERT_NO_FATAL_FAILURE(Start(BoardPlayer({"", ""})));
    std::vector<int> unlocked;
    auto listening = Achievements::onAchievementUnlock.Subscribe([&unlocked](int index) { unlocked.push_back(index); });

    GameManager::SpawnMob();
    EXPECT_EQ(unlocked, std::vector<int>{2});
    EXPECT_TRUE(NewCellPopup::Instance->isEnabled);
    EXPECT_EQ(NewCellPopup::Instance->description->text, element.ShownDescription());
    EXPECT_TRUE(UserJson::Read(Stored()).userProgress.Achievements.unlockedAchievements.size() == 2);

    g().StepSeconds(2.1);
    EXPECT_FALSE(NewCellPopup::Instance->isEnabled) << "the banner goes away by itself";
    // A second SlimeFirst meets the same requirement again, but the achievement is already
    // unlocked, so neither the event nor the banner may repeat.
    GameManager::SpawnMob();
    EXPECT_EQ(unlocked.size(), 1u);
    EXPECT_FALSE(NewCellPopup::Instance->isEnabled);
}

TEST_F(SpawnTest, ABoughtBoardCellIsBuiltAtOnceAndOtherUpgradesBuyNothing)
{
    ASSERT_NO_FATAL_FAILURE(Start(BoardPlayer({"SlimeFirst"}, {"SlimeFirst"})));
    const std::string before = UserJson::Write(user());
    g().prefs().DeleteKey(RuntimeDB::kUserKey);

    // The name mentions spawner cells, but this upgrade is not one that adds a cell, so BuyNewCell
    // must leave the record alone.
    GameManager::Instance->BuyNewCell(UpgradeType::IncreaseMaxSpawnerCellsIncome);
    GameManager::Instance->BuyNewCell(UpgradeType::None);
    EXPECT_EQ(UserJson::Write(user()), before);

    GameManager::Instance->BuyNewCell(UpgradeType::BuyNewMobCell);
    GameManager::Instance->BuyNewCell(UpgradeType::BuyNewSpawnerCell);
    GameManager::Instance->BuyNewCell(UpgradeType::BuyNewFightingCell);
    // The size is asserted first because entry 1 is read straight after. Each new cell takes the
    // next index, so the second board cell gets index 1.
    ASSERT_EQ(progress().MobCells.size(), 2u);
    EXPECT_EQ(progress().MobCells[1].index, 1);
    EXPECT_TRUE(Cell("mob:1").IsFree());
    EXPECT_EQ(progress().SpawnerCells[1].index, 1);
    EXPECT_TRUE(Cell("spawner:1").IsFree());
    EXPECT_EQ(progress().FightCells.size(), 1u);
    // BuyNewCell changes the record and the board only; a caller that wants the cell to survive a
    // restart has to save afterwards.
    EXPECT_FALSE(g().prefs().HasKey(RuntimeDB::kUserKey)) << "the buyer saves, not the purchase";
}

// A player with no mob anywhere and fewer coins than a spawn costs could never earn again: that spawn
// is free. A mob in any cell, or the coins for one, leaves the price as it is.
struct StuckCase {
    const char* name;
    double coins;
    const char* cellList; // where one mob stands; "" for nowhere
    // True only when the spawn costs nothing. The row with enough coins has false here and still
    // spawns, because it pays.
    bool free;
};
class StuckPlayerTest : public BoardTest, public ::testing::WithParamInterface<StuckCase> {};

TEST_P(StuckPlayerTest, ASpawnIsFreeOnlyWhenNothingElseCanHappen)
{
    const StuckCase& c = GetParam();
    User player = BoardPlayer({"", ""}, {""}, c.coins);
    const std::string where = c.cellList;
    if (where == "spawner") player.userProgress.SpawnerCells[0].Mob = MobReference("SlimeFirst");
    if (where == "transition") player.userProgress.TransitionCells[1].Mob = MobReference("SlimeFirst");
    if (where == "fighting") {
        // The board built above has no fighting cell, so one is added before a mob can be placed
        // in it.
        player.userProgress.FightCells.emplace_back(0);
        player.userProgress.FightCells[0].Mob = MobReference("SlimeFirst");
    }
    ASSERT_NO_FATAL_FAILURE(Start(std::move(player)));
    // Read after Start, so that only what the click costs is measured.
    const double coins = user().currency.Coins.Value();
    g().Click("SpawnButton");
    // Either board cell may be chosen, so both are checked.
    const bool spawned = !Cell("mob:0").RecordMobId().empty() || !Cell("mob:1").RecordMobId().empty();
    EXPECT_EQ(spawned, c.free || c.coins >= kPrice);
    EXPECT_EQ(NoCurrencyController::Instance->isEnabled, !spawned);
    // With 10 coins and no mob the spawn goes through and 10 remain; with 15 it goes through and 0
    // remain; with 10 and a mob in a spawner cell nothing spawns, the popup opens and 10 remain.
    EXPECT_DOUBLE_EQ(user().currency.Coins.Value(), c.free ? coins : spawned ? coins - kPrice : coins);
}

// The three rows without mobs vary the coins around the price; the other three keep 10 coins and
// place one mob in a spawner, strip or fighting cell, since a mob in any of these is enough to end
// the free spawn.
INSTANTIATE_TEST_SUITE_P(
    Spawns, StuckPlayerTest,
    ::testing::Values(StuckCase{"NoMobsTooFewCoins", 10, "", true}, StuckCase{"NoMobsNoCoins", 0, "", true},
                      StuckCase{"NoMobsEnoughCoins", kPrice, "", false}, StuckCase{"ASpawnerMob", 10, "spawner", false},
                      StuckCase{"AStripMob", 10, "transition", false}, StuckCase{"AFighter", 10, "fighting", false}),
    [](const ::testing::TestParamInfo<StuckCase>& info) { return info.param.name; });
} // namespace
