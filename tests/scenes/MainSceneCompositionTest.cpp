/*
 * Builds the main scene for a first start and checks how its pieces are joined: which room owns
 * each part, which layer each canvas stands on, and whether panels answer their buttons. The panel
 * table drives both the layer check and the panel tests, so a new row is covered without a new
 * test. Rows with an opener button each become one test of their own, run on a freshly built
 * scene.
 */
#include "board/BoardFixture.h"
#include "board/MobCellsController.h"
#include "board/SpawnerCellsController.h"
#include "board/TransitionStrip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "rooms/dungeon/FightCellsController.h"
#include "rooms/mining/MiningCellsController.h"
#include "scenes/MainInterfaceBuilder.h"
#include "scenes/MainScenePanels.h"
#include "scenes/templates/PanelTemplate.h"
#include "ui/CanvasController.h"
#include "ui/MainCameraController.h"
#include "ui/MainUIController.h"
#include "ui/RoomCanvasController.h"

#include <gtest/gtest.h>

// ctest lists the panel by its name (found by argument lookup, so beside the entry's type).
void PrintTo(const MainScenePanels::Entry& entry, std::ostream* out)
{
    *out << entry.name;
}

namespace {
class MainSceneCompositionTest : public BoardTest {
protected:
    // A first start: the privacy notice is still to be accepted, so it stands on its layer too.
    MainSceneCompositionTest()
    {
        // The key has to go before Start, which builds the scene with the notice in it.
        g().prefs().DeleteKey(TestGame::kPrivacyAcceptedKey);
        Start(BoardPlayer({"SlimeFirst"}));
    }

    GameObject& Object(const std::string& name)
    {
        // Throwing makes a missing object fail the test with its name, where a null would be
        // dereferenced by the callers.
        GameObject* object = g().Find(name);
        if (!object) throw std::runtime_error("no object " + name);
        return *object;
    }
    int LayerOf(const std::string& name) { return Object(name).GetComponent<Canvas>()->sortingOrder; }
};

// Each room's builder hands its own parts to the game manager and the interface, in its own room.
TEST_F(MainSceneCompositionTest, EveryRoomBuilderHandsItsPartsToTheSceneInItsOwnRoom)
{
    GameManager& manager = *parts.gameManager;
    struct Part {
        Component* component;
        RoomType room;
    };
    // The shared Component base lets four unrelated controller types go through one loop.
    const Part owned[] = {{manager.SpawnerCellsController.get(), RoomType::Main},
                          {manager.MobCellsController.get(), RoomType::Main},
                          {manager.MiningCellsController.get(), RoomType::Mining},
                          {manager.FightCellsController.get(), RoomType::Dungeon}};
    for (const Part& part : owned) {
        // Stops at a missing part, as the next check dereferences it; a part in the wrong room is
        // only recorded, so the others are still checked.
        ASSERT_NE(part.component, nullptr);
        EXPECT_TRUE(part.component->gameObject().IsDescendantOf(&parts.Room(part.room)))
            << part.component->gameObject().name;
    }
    ASSERT_TRUE(manager.SellCell);
    EXPECT_TRUE(manager.SellCell->IsDescendantOf(&parts.Room(RoomType::Main)));
    ASSERT_TRUE(parts.ui->CraftingLight);
    EXPECT_TRUE(parts.ui->CraftingLight->IsDescendantOf(&parts.Room(RoomType::Crafting)));
    EXPECT_EQ(manager.TransitionStrip.get(), parts.strip);
    ASSERT_TRUE(parts.ui->MobPriceText);
    // Raising the event by hand tests the connection alone, without a purchase to change the
    // price.
    manager.onMobPriceChanged.Raise("1.5K");
    EXPECT_EQ(parts.ui->MobPriceText->text, "1.5K") << "the spawn price reaches the interface";
    ASSERT_EQ(manager.Rooms.size(), RoomRegistry::Count());
    ASSERT_TRUE(parts.ui->SpawnButton);
    // The button hangs under the room's controls, a different parent from the Room object used for
    // the parts above.
    EXPECT_TRUE(parts.ui->SpawnButton->gameObject().IsDescendantOf(&parts.Controls(RoomType::Main)));
}

TEST_F(MainSceneCompositionTest, InterfaceCanvasesStandOnTheirLayersFromTheRoomsUp)
{
    EXPECT_EQ(LayerOf(MainInterfaceBuilder::kRoomsCanvasName), SortingOrder(InterfaceLayer::Rooms));
    EXPECT_EQ(LayerOf(MainInterfaceBuilder::kHudName), SortingOrder(InterfaceLayer::Hud));
    for (const MainScenePanels::Entry& entry : MainScenePanels::Table())
        EXPECT_EQ(LayerOf(entry.name), SortingOrder(entry.layer)) << entry.name;
    // The four room layers share one order, so sorting cannot decide which room is seen.
    for (RoomType room : {RoomType::Main, RoomType::Mining, RoomType::Dungeon, RoomType::Crafting})
        EXPECT_EQ(parts.Layer(room).GetComponent<Canvas>()->sortingOrder, SortingOrder(InterfaceLayer::Rooms));
    EXPECT_LT(SortingOrder(InterfaceLayer::Menu), SortingOrder(InterfaceLayer::PopUp));
    EXPECT_LT(SortingOrder(InterfaceLayer::Banner), SortingOrder(InterfaceLayer::Alert));
}

// Runs while gtest registers the tests, before a fixture exists, so it may use nothing but the
// table. Entries without an opener button are left out, since no press could open them.
std::vector<MainScenePanels::Entry> OpenedByAButton()
{
    std::vector<MainScenePanels::Entry> entries;
    for (const MainScenePanels::Entry& entry : MainScenePanels::Table())
        if (entry.openerButton) entries.push_back(entry);
    return entries;
}

// The fixture already derives from gtest's Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PanelTableTest : public MainSceneCompositionTest, public ::testing::WithParamInterface<MainScenePanels::Entry> {};

// Every panel of the table opens by its button's name and closes by its own close button, as a player
// presses them.
TEST_P(PanelTableTest, OpensByItsButtonAndClosesByItsCloseButton)
{
    const MainScenePanels::Entry& entry = GetParam();
    auto* panel = Object(entry.name).GetComponent<CanvasController>();
    ASSERT_NE(panel, nullptr);
    // The fixture leaves the privacy notice open, so it is accepted before other buttons are
    // pressed.
    g().Click("acceptBtn:PrivacyPolicy");
    // An opener in another room's layer is pressed there.
    for (RoomType room : {RoomType::Mining, RoomType::Dungeon, RoomType::Crafting})
        if (Object(entry.openerButton).IsDescendantOf(&parts.Controls(room))) {
            // A level this high keeps the unlock level from shutting the player out of the room.
            // Main is not in the list because the game starts there.
            progress().Level.userLevel = 99;
            ASSERT_TRUE(MainCameraController::Instance->MoveTo(room));
            g().Step(120);
        }
    g().Click(entry.openerButton);
    g().Step(20);
    EXPECT_TRUE(panel->isEnabled);
    EXPECT_FALSE(RaycastController::IsRaycastEnabled()) << "the board waits while a panel is open";

    g().Click(PanelTemplate::ControlName("closeButton", entry.name));
    g().Step(20);
    EXPECT_FALSE(panel->isEnabled);
    EXPECT_TRUE(RaycastController::IsRaycastEnabled());
}

INSTANTIATE_TEST_SUITE_P(MainScene, PanelTableTest, ::testing::ValuesIn(OpenedByAButton()),
                         [](const ::testing::TestParamInfo<MainScenePanels::Entry>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });
} // namespace
