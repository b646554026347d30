/*
 * Plays the potions menu and the recipe book in a running scene and checks them against the
 * inventory, the boosts and the catalogues. StartHolding gives the player potions and finds the
 * menu's controller, OpenMenu and Press act through clicks, and CountOf reads the number on a
 * kind's button. Those numbers are expected to be right whether or not the menu has been opened.
 * The craft and recipe book tests need a different start, so they set up the scene themselves.
 */
#include "core/LargeNumber.h"
#include "economy/MultiplierControllerPanel.h"
#include "economy/OfflineRewardController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "rooms/crafting/CraftingFixture.h"
#include "rooms/crafting/DisplayPotionsController.h"
#include "rooms/crafting/PotionButton.h"
#include "rooms/crafting/PotionsController.h"
#include "rooms/crafting/RecipeBookController.h"
#include "rooms/crafting/RecipeController.h"
#include "rooms/crafting/RecipeElement.h"
#include "rooms/dungeon/DungeonRoomController.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/rooms/CraftingRoomBuilder.h"
#include "scenes/rooms/PotionsButtons.h"
#include "scenes/templates/OfflineRewardPanelTemplate.h"
#include "scenes/templates/PanelTemplate.h"
#include "scenes/templates/PotionsPanelTemplate.h"
#include "scenes/templates/RecipeBookPanelTemplate.h"
#include "ui/ListScroller.h"
#include "ui/LocalizationService.h"

#include <gtest/gtest.h>

namespace {
class PotionsMenuTest : public CraftingTest {
protected:
    // Each element becomes one potion in the inventory, so a kind listed twice is held twice. The
    // player is not taken to the crafting room and table stays null.
    void StartHolding(std::vector<PotionType> potions)
    {
        User user = CraftingPlayer();
        for (PotionType type : potions) user.inventory.potions.emplace_back(type);
        Start(std::move(user));
        menu = Find<PotionsController>(PotionsPanelTemplate::kName);
    }
    static std::string Kind(PotionType type) { return std::string(EnumExtensions::GetName(type)); }
    PotionButton& ButtonOf(PotionType type) { return *Find<PotionButton>("PotionButton:" + Kind(type)); }
    std::string CountOf(PotionType type) { return ButtonOf(type).potionsCount->text; }
    void Press(PotionType type)
    {
        g().Click("PotionButton:" + Kind(type));
        g().Step();
    }
    // The opener's name differs from room to room, hence the parameter. The 20 steps give the
    // panel time to open before its state is checked.
    void OpenMenu(const std::string& opener)
    {
        g().Click(opener);
        g().Step(20);
        ASSERT_TRUE(menu->isEnabled);
    }
    PotionsController* menu = nullptr;
};

TEST_F(PotionsMenuTest, TheMenuHasAButtonPerKindWithItsPlainCount)
{
    StartHolding(std::vector<PotionType>(12, PotionType::MiningDouble));
    // Kinds the player does not hold have a button too, which is why EarningDouble can read "0"
    // below.
    ASSERT_EQ(menu->displayPotionsController->potionButtons.size(), PotionsDatabase::Instance()->PotionSO.size());
    EXPECT_EQ(CountOf(PotionType::MiningDouble), "12");
    EXPECT_EQ(CountOf(PotionType::EarningDouble), "0");
    EXPECT_EQ(ButtonOf(PotionType::MiningDouble).BG->color,
              PotionsDatabase::Find(PotionType::MiningDouble)->LiquidColor());
}

// Every room has its opener; the potion used starts its boost, whose seconds show on the main screen.
TEST_F(PotionsMenuTest, UsingAPotionStartsItsBoostShownOnTheMainScreenUntilItEnds)
{
    StartHolding({PotionType::EarningDouble, PotionType::EarningDouble});
    for (const RoomRow& row : RoomRegistry::Rows()) {
        GoTo(row.value);
        OpenMenu(PotionsButtons::Name(row.value));
        // The panel is closed again before the next room, so each opener is shown to open it from
        // the closed state.
        g().Click(PanelTemplate::ControlName("closeButton", PotionsPanelTemplate::kName));
        g().Step(20);
    }
    GoTo(RoomType::Main);
    OpenMenu(PotionsButtons::kName);
    // The readout is in the scene before any boost runs, only inactive, so it can be looked up
    // ahead of the press and watched through both changes.
    GameObject& readout = Object("BoostReadout:EarningDouble");
    EXPECT_FALSE(readout.activeSelf());
    Press(PotionType::EarningDouble);
    EXPECT_EQ(CountOf(PotionType::EarningDouble), "1");
    EXPECT_EQ(progress().UserBuffs.earningMultiplier, 2);
    EXPECT_TRUE(readout.activeSelf());
    // The boost lasts 60 seconds: after 10 the readout shows 50, and another 50.1 carry the clock
    // just past the end, where the multiplier falls back to 1.
    g().StepSeconds(10);
    EXPECT_EQ(Find<Text>("BoostTime:EarningDouble")->text, "50");
    g().StepSeconds(50.1);
    EXPECT_EQ(progress().UserBuffs.earningMultiplier, 1);
    EXPECT_FALSE(readout.activeSelf());
}

TEST_F(PotionsMenuTest, WithoutThePotionAPressAsksForItAndChangesNothing)
{
    StartHolding({PotionType::DamageSpeed});
    OpenMenu(PotionsButtons::kName);
    Press(PotionType::DamageSpeed);
    EXPECT_EQ(CountOf(PotionType::DamageSpeed), "0");
    EXPECT_FALSE(NoCurrencyController::Instance->isEnabled);
    // Read after the first press, while that potion's boost is already running. Equality at the
    // end therefore shows that the press without a potion added nothing to it.
    const double factor = progress().UserBuffs.damageSpeedMultiplier;
    Press(PotionType::DamageSpeed);
    EXPECT_TRUE(NoCurrencyController::Instance->isEnabled);
    EXPECT_TRUE(NoCurrencyController::Instance->BuffImage->gameObject().activeSelf());
    EXPECT_EQ(NoCurrencyController::Instance->BuffImage->sprite,
              PotionsDatabase::Find(PotionType::DamageSpeed)->BuffImage);
    EXPECT_EQ(NoCurrencyController::Instance->BottleImage->sprite, SpriteIds::PotionIcon(PotionType::DamageSpeed));
    EXPECT_EQ(progress().UserBuffs.damageSpeedMultiplier, factor);
}

// The dungeon's own potion button and the tutorial's free potion change the inventory behind the menu's
// back; the counts follow every change.
TEST_F(PotionsMenuTest, CountsFollowEveryChangeOfTheInventory)
{
    StartHolding({PotionType::DivideBossHealth, PotionType::DivideBossHealth});
    // The menu is never opened and no frame is stepped between the change and the check, so the
    // label has to be updated within the inventory call itself.
    user().inventory.RemovePotionByType(PotionType::DivideBossHealth);
    EXPECT_EQ(CountOf(PotionType::DivideBossHealth), "1");
    user().inventory.AddPotion(PotionType::FastTimeForward);
    EXPECT_EQ(CountOf(PotionType::FastTimeForward), "1");
}

// The halving potion halves the boss's health through the dungeon, the hour forward goes through the
// game manager; a potion whose effect has nothing to act on (no dungeon) stays in the inventory.
TEST_F(PotionsMenuTest, APotionIsUsedOnlyWhenItsEffectRan)
{
    StartHolding({PotionType::DivideBossHealth, PotionType::DivideBossHealth, PotionType::FastTimeForward});
    OpenMenu(PotionsButtons::kName);
    const double health = progress().DungeonProgress.mobHealth;
    Press(PotionType::DivideBossHealth);
    EXPECT_DOUBLE_EQ(progress().DungeonProgress.mobHealth, health / 2);
    EXPECT_EQ(CountOf(PotionType::DivideBossHealth), "1");
    auto* offline = Find<OfflineRewardController>(OfflineRewardPanelTemplate::kName);
    // The reward panel must be closed beforehand, or finding it open after the press would prove
    // nothing.
    ASSERT_FALSE(offline->isEnabled);
    Press(PotionType::FastTimeForward);
    EXPECT_EQ(CountOf(PotionType::FastTimeForward), "0");
    EXPECT_TRUE(offline->isEnabled) << "the hour forward pays through the offline reward";

    // The step after Destroy lets the removal take effect before the press. The second potion must
    // then still be counted and the health stay at half, not drop to a quarter.
    GameObject::Destroy(&DungeonRoomController::Instance->gameObject());
    g().Step();
    Press(PotionType::DivideBossHealth);
    EXPECT_EQ(CountOf(PotionType::DivideBossHealth), "1");
    EXPECT_DOUBLE_EQ(progress().DungeonProgress.mobHealth, health / 2);
}

TEST_F(PotionsMenuTest, ACraftRaisesTheCountOnItsButtonWithoutReopeningTheMenu)
{
    User user = CraftingPlayer();
    // At 4 Bonemeal and 2 DrySlime a potion, 12 and 6 pay for exactly three. The choice of x5 is
    // therefore cut to 3, and the Bonemeal button must fall to "0" along with the wallet.
    user.miningCurrency.GetUserResource(ResourceType::Bonemeal)->_value = 12;
    user.miningCurrency.GetUserResource(ResourceType::DrySlime)->_value = 6;
    StartCrafting(std::move(user));
    // StartHolding is not used here, because the wallet has to be filled before the start, so the
    // controller is looked up by hand.
    menu = Find<PotionsController>(PotionsPanelTemplate::kName);
    Put(ResourceType::Bonemeal, 0);
    Put(ResourceType::DrySlime, 1);
    Object("MultiplayerButton:5").GetComponent<::Button>()->Click();
    Tap("EndCraftSpot");
    EXPECT_EQ(CountOf(PotionType::EarningDouble), "3");
    EXPECT_EQ(Find<ResourceCraftButton>("ResourceCraftButton:Bonemeal")->resourceCount->text, "0");
}

// Every recipe is listed with its ingredients in recipe order, also for potions never unlocked; rows that
// do not fit are reached by scrolling.
TEST_F(PotionsMenuTest, TheRecipeBookListsEveryRecipeAndScrolls)
{
    Start(CraftingPlayer());
    GoTo(RoomType::Crafting);
    g().Click(CraftingRoomBuilder::kRecipeBookButtonName);
    g().Step(20);
    auto* book = Find<RecipeBookController>(RecipeBookPanelTemplate::kName);
    ASSERT_TRUE(book->isEnabled);
    const auto& recipes = RecipeDatabase::Instance()->Recipes;
    std::vector<RecipeController*> rows;
    // The container's children are taken in order and row i is compared with recipe i, so a change
    // in the order of the rows fails the test as well. The size check must come before the loop,
    // which indexes both lists.
    for (GameObject* child : book->recipesContainer->children())
        rows.push_back(child->GetComponent<RecipeController>());
    ASSERT_EQ(rows.size(), recipes.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->PotionName->text, LocalizationService::PotionName(recipes[i].outPotion));
        ASSERT_EQ(rows[i]->RecipeElements.size(), recipes[i].resourceTypes.size());
        for (size_t k = 0; k < recipes[i].resourceTypes.size(); ++k) {
            const ResourceToCraft& ingredient = recipes[i].resourceTypes[k];
            // Counts are shown in the short number form, like every amount the player reads ("30.0K").
            EXPECT_EQ(rows[i]->RecipeElements[k]->resourceCountText->text,
                      LargeNumber::ToString(ingredient.resourceCount));
            EXPECT_EQ(rows[i]->RecipeElements[k]->resourceImage->sprite,
                      ResourcesDB::Instance()->GetResourceSprite(ingredient.resourceType));
        }
    }
    // Confirms that the player had unlocked no potion, so the full list above cannot be owed to
    // unlocking.
    EXPECT_TRUE(progress().PotionsInfo.unlockedPotions.empty());

    auto& scroller = *book->gameObject().GetComponentInChildren<ListScroller>();
    const int visible = scroller.VisibleRows();
    ASSERT_LT(visible, static_cast<int>(rows.size())) << "the book's rows fit; nothing to scroll";
    // Rows outside the visible window are switched off but remain children of the container, which
    // is why all of them could be collected before any scrolling.
    EXPECT_FALSE(rows.back()->gameObject().activeSelf());
    EXPECT_FALSE(scroller.upButton->interactable);
    // One click moves the list by one row, so the number of clicks is rows minus visible rows: 10
    // rows with 4 showing would take 6. After that the last row shows, the first is hidden and the
    // down button is disabled.
    for (size_t i = 0; i + visible < rows.size(); ++i) {
        g().Click(PanelTemplate::ControlName("ScrollDown", RecipeBookPanelTemplate::kName));
        g().Step();
    }
    EXPECT_TRUE(rows.back()->gameObject().activeSelf());
    EXPECT_FALSE(rows.front()->gameObject().activeSelf());
    EXPECT_FALSE(scroller.downButton->interactable);
}
} // namespace
