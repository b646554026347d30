#include "board/TransactionsManager.h"
#include "core/LargeNumber.h"
#include "goals/MapAchivementsDatabase.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "tutorial/TutorialFixture.h"
#include "tutorial/TutorialHelpObject.h"
#include "ui/MainCameraController.h"
#include "ui/NewCellPopup.h"

#include <gtest/gtest.h>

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
    auto* strip = GameManager::Instance->TransactionsManager.get();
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
