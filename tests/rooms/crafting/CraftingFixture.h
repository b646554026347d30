/*
 * Drives the crafting room through clicks and drags on named scene objects and reads the results
 * back from the user record and the table. The constructor installs the three catalogues as
 * singletons, and StartCrafting then starts the scene and finds the table. A test that wants other
 * recipes replaces the singleton between those two steps.
 */
#pragma once
#include "board/BoardFixture.h"
#include "core/records/Inventory.h"
#include "rooms/crafting/CraftingTableController.h"
#include "rooms/crafting/EndCraftSpot.h"
#include "rooms/crafting/InsertCraftSpot.h"
#include "rooms/crafting/PotionsDatabase.h"
#include "rooms/crafting/RecipeDatabase.h"
#include "rooms/crafting/ResourceBlock.h"
#include "rooms/crafting/ResourceCraftButton.h"
#include "rooms/crafting/ResourcesPoolController.h"
#include "rooms/mining/ResourcesDB.h"
#include "ui/MainCameraController.h"
#include "ui/NoCurrencyController.h"

#include <algorithm>
#include <string>

// The whole main scene with the game's crafting catalogues (or a recipe list of the test's own), the
// player far enough to enter every room, and the camera standing in the crafting room.
class CraftingTest : public BoardTest {
protected:
    explicit CraftingTest(const std::filesystem::path& data = TestAssets())
    {
        assets = data;
        ResourcesDB::SetInstance(ResourcesDB::LoadFromFile((data / "resources.json").string()));
        RecipeDatabase::SetInstance(RecipeDatabase::LoadFromFile((data / "recipes.json").string()));
        PotionsDatabase::SetInstance(PotionsDatabase::LoadFromFile((data / "potions.json").string()));
    }

    void StartCrafting(User user = CraftingPlayer())
    {
        Start(std::move(user));
        GoTo(RoomType::Crafting);
        table = Find<CraftingTableController>("CraftingTableController");
    }
    static User CraftingPlayer()
    {
        User user = BoardPlayer({"SlimeFirst"});
        user.userProgress.Level.userLevel = 20;
        return user;
    }
    void GoTo(RoomType room)
    {
        // A failed ASSERT leaves only this helper: the steps are skipped, but the calling test
        // carries on in the room it was in.
        ASSERT_TRUE(MainCameraController::Instance->MoveTo(room));
        g().Step(90);
    }

    // Throws when the object is missing, which ends the test with the name in the message. A
    // missing component is not checked here, and Slot() dereferences the result directly.
    template <class T> T* Find(const std::string& name)
    {
        GameObject* object = g().Find(name);
        if (!object) throw std::invalid_argument("no object " + name);
        return object->GetComponent<T>();
    }
    GameObject& Object(const std::string& name)
    {
        GameObject* object = g().Find(name);
        if (!object) throw std::invalid_argument("no object " + name);
        return *object;
    }
    static std::string Kind(ResourceType type) { return std::string(EnumExtensions::GetName(type)); }
    GameObject& Button(ResourceType type) { return Object("ResourceCraftButton:" + Kind(type)); }
    InsertCraftSpot& Slot(int i) { return *Find<InsertCraftSpot>("InsertCraftSpot:" + std::to_string(i)); }

    static MiningCurrency& wallet() { return RuntimeDB::localUser->miningCurrency; }
    static double Held(ResourceType type) { return wallet().GetUserResource(type)->Value(); }
    // The inventory keeps one entry per potion, so three brewed at once add three entries and
    // count as 3.
    static int Potions(PotionType type)
    {
        const auto& list = RuntimeDB::localUser->inventory.potions;
        return static_cast<int>(
            std::count_if(list.begin(), list.end(), [type](const Potion& p) { return p.PotionType == type; }));
    }
    std::string Multiplier() { return table->ActiveCraftMultiplierText->text; }

    // Picks the resource at its button and drops it into the slot, as a finger would.
    void Put(ResourceType type, int slot)
    {
        // Dropping on a slot that is already filled does not replace its block: the new one stays
        // dragged and table->draggableObject remains set.
        g().Drag(Button(type), Object("InsertCraftSpot:" + std::to_string(slot)));
        g().Step(2);
    }
    void Tap(const std::string& name)
    {
        g().Click(Object(name));
        g().Step(2);
    }

    // Set by StartCrafting alone. A test that calls Start itself leaves it null and must not use
    // Multiplier().
    CraftingTableController* table = nullptr;
};
