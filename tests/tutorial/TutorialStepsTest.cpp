#include "board/TransitionStrip.h"
#include "core/LargeNumber.h"
#include "economy/UpgradeElement.h"
#include "economy/UpgradesDatabase.h"
#include "goals/AchievementDescription.h"
#include "goals/MapAchievementsDatabase.h"
#include "goals/NewCellPopup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "scenes/rooms/MainRoomBuilder.h"
#include "scenes/rooms/PotionsButtons.h"
#include "scenes/templates/AchievementsPanelTemplate.h"
#include "scenes/templates/PanelTemplate.h"
#include "scenes/templates/UpgradesPanelTemplate.h"
#include "tutorial/TutorialFixture.h"
#include "tutorial/TutorialHelpObject.h"
#include "ui/MainCameraController.h"

#include <gtest/gtest.h>

#include <set>

namespace {
double Experience()
{
    return RuntimeDB::localUser->userProgress.Level.userExperience;
}
} // namespace

TEST_F(TutorialTest, TheFirstBossFallsAtOnceAndItsPopUpsOkIsTheFirstStep)
{
    Start(User{});
    g().StepSeconds(0.5);
    EXPECT_EQ(StepNumber(), 0);
    EXPECT_TRUE(PanelShown(0));
    EXPECT_FALSE(PanelShown(1));
    EXPECT_EQ(progress().CurrentMob._id, "SlimeFirst");
    EXPECT_EQ(progress().DungeonProgress.Mob._id, "SlimeSecond");
    EXPECT_TRUE(NewPopupCanvas::Instance->isEnabled);
    EXPECT_FALSE(RaycastController::IsRaycastEnabled());

    // Presses that must not move on: the covered spawn button, the pop-up's backdrop (which would close
    // it and leave no way on), an unarmed dungeon strike.
    for (const char* covered : {"SpawnButton", "UpgradesButton", "backgroundCloseButton:NewPopupCanvas"})
        g().Click(covered);
    DungeonRoomController::Instance->canDamageByClick = true;
    DungeonRoomController::Instance->DamageByClick();
    g().StepSeconds(0.5);
    EXPECT_EQ(StepNumber(), 0);
    EXPECT_TRUE(NewPopupCanvas::Instance->isEnabled);

    Press("okButton:NewPopupCanvas");
    EXPECT_EQ(StepNumber(), 1);
    EXPECT_TRUE(PanelShown(1));
    EXPECT_FALSE(PanelShown(0));
    EXPECT_TRUE(progress().MobCells.empty()) << "leaving step 0 grants nothing";

    // Panels copy what the game's own labels show when they start: the new kind's name, the price.
    EXPECT_EQ(game->Find("TutorialCopy:0")->GetComponent<Text>()->text, "SLIME");
    EXPECT_EQ(game->Find("TutorialCopy:1")->GetComponent<Text>()->text,
              LargeNumber::ToString(catalogue->GetMobByID("SlimeFirst")->MobCost));
}

TEST_F(TutorialTest, ABossOtherThanTheFirstIsLeftAlone)
{
    User user;
    user.userProgress.DungeonProgress.Mob = MobReference("SlimeThird");
    user.userProgress.DungeonProgress.mobHealth = 150;
    Start(std::move(user));
    g().StepSeconds(0.5);
    EXPECT_EQ(StepNumber(), 0);
    EXPECT_EQ(progress().DungeonProgress.Mob._id, "SlimeThird");
    EXPECT_DOUBLE_EQ(progress().DungeonProgress.mobHealth, 150);
    EXPECT_FALSE(NewPopupCanvas::Instance->isEnabled);
}

TEST_F(TutorialTest, EachStepGrantsWhatItsEndGivesAndDragStepsRefuseTheSpawnButton)
{
    Start(User{});
    WalkTo(1);
    const double before = Experience();
    Press("SpawnButton"); // leaving step 1: 100 experience and a board cell, on which the mob lands
    EXPECT_EQ(StepNumber(), 2);
    EXPECT_DOUBLE_EQ(Experience() - before, 100 + 0.5 * catalogue->GetMobByID("SlimeFirst")->MobExperience);
    EXPECT_EQ(progress().MobCells.size(), 1u);
    EXPECT_EQ(progress().MobCells[0].Mob._id, "SlimeFirst");
    Press("SpawnButton"); // leaving step 2: the second board cell
    EXPECT_EQ(StepNumber(), 3);
    EXPECT_EQ(progress().MobCells.size(), 2u);
    EXPECT_TRUE(progress().SpawnerCells.empty());

    // The merge step: the spawn button is off, so a press cannot skip the drag.
    const auto* spawn = game->Find("SpawnButton")->GetComponent<Button>();
    EXPECT_FALSE(spawn->IsInteractable());
    g().Click("SpawnButton");
    EXPECT_EQ(StepNumber(), 3);
    EXPECT_TRUE(RaycastController::IsRaycastEnabled());
    // The panel over the board takes no press: the drag reaches the cells under it.
    EXPECT_EQ(g().engine().ui().Raycast(g().ScreenPointOf(Cell("mob:0").gameObject())), nullptr);

    const double merging = Experience();
    DragCells("mob:0", "mob:1"); // leaving step 3: spawner and fighting cells, limits, upgrade levels
    EXPECT_EQ(StepNumber(), 4);
    EXPECT_DOUBLE_EQ(Experience() - merging, 100 + 0.5 * catalogue->GetMobByID("SlimeSecond")->MobExperience);
    EXPECT_EQ(progress().SpawnerCells.size(), 1u);
    EXPECT_EQ(progress().FightCells.size(), 1u);
    EXPECT_EQ(progress().CanUnlockedFightingCells, 1);
    EXPECT_EQ(progress().CanUnlockedSpawnerCells, 2);
    EXPECT_EQ(progress().CanUnlockedMobsCells, 2);
    for (UpgradeType type : {UpgradeType::BuyNewMobCell, UpgradeType::BuyNewSpawnerCell})
        for (const Upgrade& upgrade : progress().Upgrades.Upgrades)
            if (upgrade.UpgradeType == type) {
                EXPECT_EQ(upgrade.level, 1);
                break;
            }
    EXPECT_EQ(UserJson::Read(Stored()).userProgress.FightCells.size(), 1u) << "every step saves";
    WalkTo(5);
    EXPECT_TRUE(spawn->IsInteractable()) << "the drag steps' ends give their buttons back";

    // A later merge gives no tutorial experience.
    WalkTo(7);
    EXPECT_FALSE(TutorialManager::OnMobMerge.HasListeners());
}

TEST_F(TutorialTest, TheStripFollowsTheStepsAndTheDungeonStepsArmTheirSlotsInTurn)
{
    Start(User{});
    WalkTo(4);
    auto* strip = GameManager::Instance->TransitionStrip.get();
    EXPECT_TRUE(strip->forceHide) << "held hidden from the start";
    WalkTo(5);
    EXPECT_FALSE(strip->forceHide) << "a mob on the spawner brings the strip";
    EXPECT_FALSE(TutorialManager::OnDamageMob.HasListeners());
    Press("TutorialHelpButton:5");
    EXPECT_EQ(StepNumber(), 6);
    GameObject& help = *game->Find("TutorialHelpButton:5");
    help.GetComponent<Button>()->Click(); // hidden with its panel; a second press moves nothing anyway
    help.GetComponent<TutorialHelpObject>()->ClickAction();
    EXPECT_EQ(StepNumber(), 6);

    WalkTo(8);
    EXPECT_EQ(MainCameraController::ActiveRoom, RoomType::Dungeon) << "the strip step's end goes to the dungeon";
    EXPECT_TRUE(TutorialManager::OnDamageMob.HasListeners());
    EXPECT_TRUE(TutorialManager::OnKillMob.HasListeners());
    EXPECT_TRUE(TutorialManager::OnGiveFreePotion.HasListeners());
    EXPECT_FALSE(TutorialManager::OnPotionUsed.HasListeners());
    WalkTo(9);
    EXPECT_TRUE(strip->forceHide) << "hidden again once the fighter stands";

    WalkTo(11);
    ASSERT_EQ(user().inventory.potions.size(), 1u);
    EXPECT_EQ(user().inventory.potions[0].PotionType, PotionType::DivideBossHealth);
    EXPECT_TRUE(TutorialManager::OnPotionUsed.HasListeners());
    const double health = progress().DungeonProgress.mobHealth;
    Press("UseDivideHealthPotionButton");
    EXPECT_EQ(StepNumber(), 12);
    EXPECT_LE(progress().DungeonProgress.mobHealth, health / 2);
    EXPECT_GT(progress().DungeonProgress.mobHealth, health / 2 - 2) << "halved, and a hit or two of the fighter";
    EXPECT_TRUE(TutorialManager::OnSkipLastStep.HasListeners());
}

TEST_F(TutorialTest, AStrikeThatBringsTheBossTo100FiresBothItsSlots)
{
    Start(User{});
    WalkTo(9);
    progress().DungeonProgress.mobHealth = 100.05; // a strike deals a quarter second of the fighter's damage
    Strike();
    EXPECT_EQ(StepNumber(), 11) << "the free potion and the strike each move one step";
    EXPECT_EQ(user().inventory.potions.size(), 1u);
}

TEST_F(TutorialTest, TwoSpawnPressesOnOnePanelMoveTwoSteps)
{
    Start(User{});
    WalkTo(1);
    g().Click("SpawnButton");
    g().Click("SpawnButton");
    g().StepSeconds(0.5);
    EXPECT_EQ(StepNumber(), 3);
    EXPECT_EQ(progress().MobCells.size(), 2u);
}

// The grants of step 3 are floors: a record whose level already raised its cell limits (or that bought
// cells before) keeps them.
TEST_F(TutorialTest, StepThreeNeverLowersLimitsOrUpgradeLevels)
{
    User user;
    user.userProgress.Level.userExperience = 1100; // level 11, the level table's last row
    user.userProgress.Level.userLevel = 11;
    for (Upgrade& upgrade : user.userProgress.Upgrades.Upgrades)
        if (upgrade.UpgradeType == UpgradeType::BuyNewMobCell) {
            upgrade.level = 3;
            break;
        }
    Start(std::move(user));
    const int mobs = progress().CanUnlockedMobsCells, spawners = progress().CanUnlockedSpawnerCells,
              fighters = progress().CanUnlockedFightingCells;
    ASSERT_GT(mobs, 2);
    ASSERT_GT(spawners, 2);
    ASSERT_GT(fighters, 1);
    WalkTo(4);
    EXPECT_EQ(progress().CanUnlockedMobsCells, mobs);
    EXPECT_EQ(progress().CanUnlockedSpawnerCells, spawners);
    EXPECT_EQ(progress().CanUnlockedFightingCells, fighters);
    for (const Upgrade& upgrade : progress().Upgrades.Upgrades)
        if (upgrade.UpgradeType == UpgradeType::BuyNewMobCell) {
            EXPECT_EQ(upgrade.level, 3);
            break;
        }
}

// A record whose flags disagree (the cloud copy is installed without the local load's repair) gets the
// tutorial: it starts, beats the first boss and grants its cells, instead of lying dormant while every
// spawn press moved unseen steps on.
class OneFlagTest : public TutorialTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OneFlagTest, ARecordWithOneFlagSetRunsTheTutorial)
{
    User user;
    user.userProgress.TutorialProgress.mainTutorialComplete = GetParam();
    user.userProgress.TutorialProgress.newTutorialComplete = !GetParam();
    Start(std::move(user));
    g().StepSeconds(0.5);
    EXPECT_EQ(StepNumber(), 0);
    EXPECT_TRUE(PanelShown(0));
    EXPECT_EQ(progress().DungeonProgress.Mob._id, "SlimeSecond");
    WalkTo(3);
    EXPECT_EQ(progress().MobCells.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(EitherFlag, OneFlagTest, ::testing::Bool());

// The experience the tutorial grants is experience gained like any other: it counts toward the daily
// experience task as fully as the spawns' and merges' own.
TEST_F(TutorialTest, TheTutorialsExperienceCountsTowardTheExperienceTask)
{
    User user;
    TaskInfo task;
    task.SetType(TASK_TYPE::COLLECT__EXP);
    task.SetGoalCount(100000);
    user.userProgress.Tasks.DailyTasksProgress.Tasks = {task};
    Start(std::move(user));
    WalkTo(4);
    const TaskInfo& counted = progress().Tasks.DailyTasksProgress.Tasks.at(0);
    EXPECT_DOUBLE_EQ(counted.ProgressCount(), Experience()) << "every gain so far, the two grants of 100 included";
    EXPECT_GE(Experience(), 2 * TutorialManager::kExperienceGrant);
}

// The drag steps need the mobs the tutorial gave: the sell cell takes none of them, and the step can
// still be played.
struct SellCase {
    int step;
    const char* cell;
};
class SellInTutorialTest : public TutorialTest, public ::testing::WithParamInterface<SellCase> {};

TEST_P(SellInTutorialTest, TheSellCellRefusesTheMobsADragStepNeeds)
{
    const SellCase c = GetParam();
    Start(User{});
    WalkTo(c.step);
    const std::string kind = Cell(c.cell).RecordMobId();
    const double coins = user().currency.Coins.Value();
    ASSERT_FALSE(kind.empty());
    DragCells(c.cell, "sell");
    EXPECT_EQ(Cell(c.cell).RecordMobId(), kind);
    EXPECT_DOUBLE_EQ(user().currency.Coins.Value(), coins);
    EXPECT_EQ(StepNumber(), c.step);
    WalkTo(c.step + 1);
}

INSTANTIATE_TEST_SUITE_P(DragSteps, SellInTutorialTest,
                         ::testing::Values(SellCase{3, "mob:0"}, SellCase{3, "mob:1"}, SellCase{4, "mob:1"}));

// The dungeon steps wait for the dungeon's own buttons: its potions menu, which would use the free
// potion without them, stays shut from the first dungeon step to the last.
TEST_F(TutorialTest, TheDungeonsPotionsMenuIsOffThroughTheDungeonSteps)
{
    Start(User{});
    for (int step = TutorialManager::kFirstDungeonStep; step <= 12; ++step) {
        WalkTo(step);
        const Button* potions = game->Find(PotionsButtons::Name(RoomType::Dungeon))->GetComponent<Button>();
        EXPECT_FALSE(potions->IsInteractable()) << "step " << step;
    }
}

// Adverts start with the end of the tutorial: until then the achievements map offers only the plain
// claim, which pays, instead of an advert claim that fails and greys both.
TEST_F(TutorialTest, TheAchievementsMapOffersNoAdvertClaimDuringTheTutorial)
{
    auto map = MapAchievementsDatabase::LoadFromFile((TestAssets() / "map_achivements.json").string())->Copy();
    map->CacheAchievements();
    MapAchievementsDatabase::SetInstance(map);
    Start(User{});
    WalkTo(2);
    g().Click(MainRoomBuilder::kAchievementsButtonName);
    g().Step(30);
    g().Click(AchievementsPanelTemplate::NodeName(0));
    auto* description = g().engine().FindObjectOfType<AchievementDescription>(true);
    ASSERT_NE(description, nullptr);
    ASSERT_TRUE(description->isEnabled);
    EXPECT_FALSE(description->_getRewardX3Button->gameObject().activeSelf());
    const double gems = user().currency.Gems.Value();
    g().Click("_getRewardButton");
    EXPECT_DOUBLE_EQ(user().currency.Gems.Value(), gems + AchievementDescription::kRewardGems);
}

// The tutorial's grants change cells and upgrade levels behind the upgrades panel's back: opened after
// them, every row shows the price its press charges and offers a purchase only when one can be made.
TEST_F(TutorialTest, TheUpgradesPanelShowsWhatItsPressesDoAfterTheGrants)
{
    UpgradesDatabase::SetInstance(UpgradesDatabase::LoadFromFile((TestAssets() / "upgrades.json").string()));
    Start(User{});
    WalkTo(1);
    const auto open = [this] {
        g().Click(MainRoomBuilder::kUpgradesButtonName);
        g().StepSeconds(0.5);
    };
    open(); // the rows are made before any grant
    g().Click(PanelTemplate::ControlName("closeButton", UpgradesPanelTemplate::kName));
    g().StepSeconds(0.5);
    WalkTo(5);
    open();
    // Enough for any row, and small enough that a price of 1.7 is still 1.7 once taken from it.
    user().currency.Coins.SetValue(1e9);
    const auto rows = g().engine().FindObjectsOfType<UpgradeElement>(true);
    ASSERT_GT(rows.size(), 5u);
    int offeredRows = 0;
    for (UpgradeElement* row : rows) {
        const Upgrade* entry = row->upgrade().GetUpgradeReference();
        ASSERT_NE(entry, nullptr);
        const std::string name = row->gameObject().name;
        const bool offered = row->_button->interactable; // its own switch: a hidden tab turns off them all
        const std::string shown = row->_upgradePrice->text;
        const double coins = user().currency.Coins.Value();
        const int level = entry->level;
        row->SetButtonAction();
        if (!offered) {
            EXPECT_DOUBLE_EQ(user().currency.Coins.Value(), coins) << name << " is not offered yet sells";
            continue;
        }
        ++offeredRows;
        EXPECT_EQ(entry->level, level + 1) << name << " is offered but does not sell";
        EXPECT_EQ(LargeNumber::ToString(coins - user().currency.Coins.Value()), shown) << name;
    }
    EXPECT_GT(offeredRows, 0);
}

// The board takes drags exactly when nothing covers it, step by step through the shipped tutorial: the
// drag steps leave it open, the others hold it (step 0 and 13 under the new-mob pop-up as well), a
// room change lifts nothing, and the end leaves it open.
TEST_F(TutorialTest, TheBoardTakesInputExactlyWhenNeitherTheStepNorAPanelCoversIt)
{
    Start(User{});
    const std::set<int> open = {3, 4, 7, 8};
    for (int step = 0; step <= 13; ++step) {
        SCOPED_TRACE(step);
        WalkTo(step);
        EXPECT_EQ(RaycastController::IsRaycastEnabled(), open.contains(step));
        EXPECT_EQ(NewPopupCanvas::Instance->isEnabled, step == 0 || step == 13);
        if (step == 9) {
            ASSERT_TRUE(MainCameraController::Instance->MoveTo(RoomType::Main));
            g().StepSeconds(1);
            EXPECT_FALSE(RaycastController::IsRaycastEnabled()) << "arriving in a room uncovers nothing";
            ASSERT_TRUE(MainCameraController::Instance->MoveTo(RoomType::Dungeon));
            g().StepSeconds(1);
        }
    }
    Press("okButton:NewPopupCanvas");
    EXPECT_FALSE(TutorialManager::Instance);
    EXPECT_TRUE(RaycastController::IsRaycastEnabled());
}
