#include "core/LargeNumber.h"
#include "economy/MultiplierButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "rooms/crafting/CraftingFixture.h"
#include "rooms/crafting/PotionController.h"
#include "rooms/crafting/TableTap.h"
#include "rooms/mining/MiningCellController.h"
#include "scenes/rooms/CraftingRoomBuilder.h"

#include <gtest/gtest.h>

namespace {
using R = ResourceType;

// The game's EarningDouble recipe: 4 Bonemeal and 2 DrySlime a potion.
class CraftingTableTest : public CraftingTest {
protected:
    void StartWith(double bonemeal, double drySlime)
    {
        User user = CraftingPlayer();
        user.miningCurrency.GetUserResource(R::Bonemeal)->_value = bonemeal;
        user.miningCurrency.GetUserResource(R::DrySlime)->_value = drySlime;
        StartCrafting(std::move(user));
    }
    void Choose(int multiplier)
    {
        Object("MultiplayerButton:" + std::to_string(multiplier)).GetComponent<::Button>()->Click();
    }
    bool PotionShown() const { return table->canCraft && table->activePotion; }
};

// Exactly one multiplier button looks chosen: x1 at first, then the last one pressed, recipe or not.
TEST_F(CraftingTableTest, TheChosenMultiplierButtonStandsOut)
{
    StartWith(13, 7);
    auto chosen = [this] {
        std::vector<int> shown;
        for (int n : CraftingRoomBuilder::kMultipliers) {
            auto* button = Object("MultiplayerButton:" + std::to_string(n)).GetComponent<MultiplierButton>();
            if (button->IsChosen()) shown.push_back(n);
            EXPECT_EQ(button->background->sprite, button->IsChosen() ? button->chosenSprite : button->restingSprite);
        }
        return shown;
    };
    EXPECT_EQ(chosen(), std::vector<int>{1});
    Choose(10);
    EXPECT_EQ(chosen(), std::vector<int>{10});
    Put(R::Bonemeal, 0);
    Put(R::DrySlime, 1);
    Choose(5);
    EXPECT_EQ(chosen(), std::vector<int>{5});
    EXPECT_EQ(Multiplier(), "x3") << "the wallet still caps what is brewed";
}

TEST_F(CraftingTableTest, BlocksInTheSlotsShowTheRecipesPotionInEitherOrder)
{
    StartWith(13, 7);
    Put(R::DrySlime, 0);
    EXPECT_EQ(Slot(0)._resourceType, R::DrySlime);
    EXPECT_FALSE(PotionShown());
    EXPECT_TRUE(g().log().Contains(RecipeDatabase::kWrongRecipe));
    Put(R::Bonemeal, 2);
    ASSERT_TRUE(PotionShown());
    EXPECT_EQ(table->activePotionSo, PotionType::EarningDouble);
    EXPECT_EQ(Multiplier(), "x1");
    EXPECT_TRUE(table->activePotion->gameObject().IsDescendantOf(&Object("EndCraftSpot")));
    EXPECT_EQ(table->draggableObject.get(), nullptr);
    // A third kind names no recipe.
    Put(R::Coal, 1);
    EXPECT_FALSE(PotionShown());
    EXPECT_EQ(Multiplier(), "");
}

// With 13 Bonemeal at 4 and 7 DrySlime at 2 the wallet pays for 3: x5 shows x3, x1 shows x1; the craft at
// x3 brews three and takes 12 and 6.
TEST_F(CraftingTableTest, TheMultiplierIsTheLesserOfTheChoiceAndWhatTheWalletPaysFor)
{
    StartWith(13, 7);
    Put(R::Bonemeal, 0);
    Put(R::DrySlime, 1);
    Choose(5);
    EXPECT_EQ(Multiplier(), "x3");
    Choose(1);
    EXPECT_EQ(Multiplier(), "x1");
    Choose(5);
    int crafted = 0;
    Subscription heard = CraftingTableController::OnPotionCraftedSuccessfully.Subscribe([&] { ++crafted; });
    Tap("EndCraftSpot");
    EXPECT_EQ(Potions(PotionType::EarningDouble), 3);
    EXPECT_EQ(Held(R::Bonemeal), 1);
    EXPECT_EQ(Held(R::DrySlime), 1);
    EXPECT_EQ(crafted, 1);
    EXPECT_EQ(Multiplier(), "");
    EXPECT_EQ(Slot(0)._resourceType, R::None);
    EXPECT_EQ(Slot(1)._resourceType, R::None);
    EXPECT_TRUE(SavedNow(Stored()));
    // The blocks went back to the pool.
    EXPECT_EQ(ResourcesPoolController::Instance->ResourcesPool.size(),
              static_cast<size_t>(CraftingRoomBuilder::kPooledBlocks));
    // Nothing left to brew: a second tap does nothing.
    Tap("EndCraftSpot");
    EXPECT_EQ(Potions(PotionType::EarningDouble), 3);
}

TEST_F(CraftingTableTest, TooLittleOfAnIngredientShowsNoPotionAndAsksForTheShortfall)
{
    StartWith(3, 7);
    Put(R::Bonemeal, 0);
    Put(R::DrySlime, 1);
    EXPECT_FALSE(PotionShown());
    EXPECT_EQ(Multiplier(), "");
    ASSERT_TRUE(NoCurrencyController::Instance->isEnabled);
    EXPECT_NE(NoCurrencyController::Instance->description->text.find(" 1!"), std::string::npos)
        << NoCurrencyController::Instance->description->text;
    Tap("EndCraftSpot");
    EXPECT_TRUE(RuntimeDB::localUser->inventory.potions.empty());
    EXPECT_EQ(Held(R::Bonemeal), 3);
}

TEST_F(CraftingTableTest, ATapOnAFilledSlotEmptiesItAndTheTableLooksAgain)
{
    StartWith(13, 7);
    Put(R::Bonemeal, 0);
    Put(R::DrySlime, 1);
    ASSERT_TRUE(PotionShown());
    Tap("InsertCraftSpot:0");
    EXPECT_EQ(Slot(0)._resourceType, R::None);
    EXPECT_FALSE(PotionShown());
    EXPECT_FALSE(table->activePotion);
}

TEST_F(CraftingTableTest, ABlockDroppedOnAFilledSlotStaysDragged)
{
    StartWith(13, 7);
    Put(R::Bonemeal, 0);
    g().Drag(Button(R::Coal), Object("InsertCraftSpot:0"));
    g().Step(2);
    EXPECT_EQ(Slot(0)._resourceType, R::Bonemeal);
    ASSERT_TRUE(table->draggableObject);
    EXPECT_EQ(table->draggableObject->type, R::Coal);
    EXPECT_TRUE(Button(R::Coal).GetComponent<ResourceCraftButton>()->selectedImage->activeSelf());
}

TEST_F(CraftingTableTest, LeavingTheRoomWhileDraggingPutsTheBlockBack)
{
    StartWith(13, 7);
    const size_t free = ResourcesPoolController::Instance->ResourcesPool.size();
    g().Drag(Button(R::Coal), Object("CraftingTableSurface"));
    ASSERT_TRUE(table->draggableObject);
    GoTo(RoomType::Main);
    EXPECT_FALSE(table->draggableObject);
    EXPECT_EQ(ResourcesPoolController::Instance->ResourcesPool.size(), free);
    EXPECT_FALSE(Button(R::Coal).GetComponent<ResourceCraftButton>()->selectedImage->activeSelf());
}

// A button's count follows the wallet on every mining deposit of its kind.
TEST_F(CraftingTableTest, AResourceButtonCountsWhatTheWalletHolds)
{
    StartWith(13, 7);
    auto& button = *Button(R::Coal).GetComponent<ResourceCraftButton>();
    EXPECT_EQ(button.resourceCount->text, "0");
    wallet().AddResource(R::Coal, 1500);
    MiningCellController::OnResourceAdd.Raise(R::Bonemeal);
    EXPECT_EQ(button.resourceCount->text, "0");
    MiningCellController::OnResourceAdd.Raise(R::Coal);
    EXPECT_EQ(button.resourceCount->text, LargeNumber::ToString(1500));
    EXPECT_EQ(Button(R::Bonemeal).GetComponent<ResourceCraftButton>()->resourceCount->text, "13");
}

// A multiplier of 0 brews nothing: no potion, no sound, no crafted notice, the slots keep their blocks.
TEST_F(CraftingTableTest, ACraftOfNothingDoesNothingAndSaysNothing)
{
    StartWith(13, 7);
    Put(R::Bonemeal, 0);
    Put(R::DrySlime, 1);
    table->ChangeMultiplier(0);
    EXPECT_EQ(Multiplier(), "x0");
    int crafted = 0;
    Subscription heard = CraftingTableController::OnPotionCraftedSuccessfully.Subscribe([&] { ++crafted; });
    const int upgrades = Played(SoundType::upgrade);
    table->Craft();
    EXPECT_EQ(crafted, 0);
    EXPECT_EQ(Played(SoundType::upgrade), upgrades);
    EXPECT_TRUE(RuntimeDB::localUser->inventory.potions.empty());
    EXPECT_EQ(Slot(0)._resourceType, R::Bonemeal);
    EXPECT_EQ(Held(R::Bonemeal), 13);
}

// The pool holds a block for every slot, one dragged and one swapped; past that a pick finds none and
// the table goes on without one.
TEST_F(CraftingTableTest, APickFromAnEmptyPoolIsRefusedQuietly)
{
    StartWith(13, 7);
    auto& pool = *ResourcesPoolController::Instance;
    EXPECT_GE(pool.ResourcesPool.size(), static_cast<size_t>(CraftingRoomBuilder::kSlots + 2));
    GameObject& elsewhere = Object("CraftingTableSurface");
    while (pool.GetFreeResource(elsewhere)) {
    }
    table->InstantiateObject(R::Coal);
    EXPECT_FALSE(table->draggableObject);
    EXPECT_TRUE(g().log().Contains("Every resource block is in use"));
}

// The potion is placed on the end spot once, a moment after it shows; nothing keeps pulling it back when
// something else moves it (a wait until it read back equal could go on for ever).
TEST_F(CraftingTableTest, TheShownPotionIsPlacedOnce)
{
    StartWith(13, 7);
    Put(R::Bonemeal, 0);
    Put(R::DrySlime, 1);
    ASSERT_TRUE(table->activePotion);
    Transform& placed = table->activePotion->transform();
    EXPECT_EQ(placed.localPosition, table->EndCraftSpot->ObjPosition);
    for (int i = 0; i < 10; ++i) {
        placed.localPosition = {0.5f * i, 0, 0};
        g().Step();
        EXPECT_EQ(placed.localPosition, (Vec3{0.5f * i, 0, 0}));
    }
}
} // namespace

namespace {
// Two recipes brew the same potion: the one the slots name is the one charged, also in the multiplier.
TEST_F(CraftingTest, APotionOfTwoRecipesIsChargedByTheRecipeInTheSlots)
{
    RecipeDatabase::SetInstance(RecipeDatabase::FromJsonText(R"({"Receipes": [
      {"outPotion": "EarningDouble", "resourceTypes": [{"resourceType": "Bonemeal", "resourceCount": 4},
                                                       {"resourceType": "DrySlime", "resourceCount": 2}]},
      {"outPotion": "EarningDouble", "resourceTypes": [{"resourceType": "Coal", "resourceCount": 3}]}]})",
                                                             "recipes.json"));
    User user = CraftingPlayer();
    user.miningCurrency.GetUserResource(R::Bonemeal)->_value = 40;
    user.miningCurrency.GetUserResource(R::DrySlime)->_value = 20;
    user.miningCurrency.GetUserResource(R::Coal)->_value = 7;
    StartCrafting(std::move(user));
    Put(R::Coal, 1);
    Object("MultiplayerButton:10").GetComponent<::Button>()->Click();
    EXPECT_EQ(Multiplier(), "x2");
    Tap("EndCraftSpot");
    EXPECT_EQ(Potions(PotionType::EarningDouble), 2);
    EXPECT_EQ(Held(R::Coal), 1);
    EXPECT_EQ(Held(R::Bonemeal), 40);
    EXPECT_EQ(Held(R::DrySlime), 20);
}
} // namespace
