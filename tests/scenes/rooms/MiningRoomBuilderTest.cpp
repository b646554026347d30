/*
 * Runs the game's start-up headlessly and checks the mining room through its controller, the
 * scene's named objects and button presses. Each test starts from a new player: the first test and
 * the panel test add experience and raise the level event, after which a mining cell and its card
 * button exist. The card leads to the resource panel, whose choice is written back into the
 * player's progress. The last test needs no cell and looks at the two counter strips the panel
 * refers to.
 */
#include "scenes/rooms/MiningRoomBuilder.h"
#include "board/CellController.h"
#include "board/GameManager.h"
#include "platform/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rooms/mining/ChangeResourceController.h"
#include "rooms/mining/DisplayResourcesCount.h"
#include "rooms/mining/MiningCellsController.h"
#include "rooms/mining/ResourcesDisplayInfo.h"
#include "scenes/StartupHarness.h"
#include "scenes/templates/MiningCellTemplate.h"
#include "scenes/templates/ResourcePanelTemplate.h"

#include <gtest/gtest.h>

namespace {
// The game's real start-up into the main scene, for a new player.
class MiningRoomBuilderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application::SetSystemLanguage("English");
        h.Start();
        // A fatal failure here skips the test body, so the tests can use room without checking it
        // again.
        ASSERT_TRUE(h.StepUntil([] { return MainSceneReady::IsSet(); }));
        room = h.engine->FindObjectOfType<MiningCellsController>();
        ASSERT_NE(room, nullptr);
    }
    GameObject* Find(const std::string& name) const { return h.engine->FindObjectByName(name, true); }
    bool Click(const std::string& name)
    {
        GameObject* object = Find(name);
        // Throws instead of returning false, so a missing button is not mistaken for a press that
        // was refused.
        if (!object || !object->GetComponent<Button>()) throw std::runtime_error("no button " + name);
        const bool clicked = object->GetComponent<Button>()->Click();
        h.Step(20);
        return clicked;
    }
    static UserProgress& progress() { return RuntimeDB::localUser->userProgress; }

    StartupHarness h;
    MiningCellsController* room = nullptr;
};
} // namespace

TEST_F(MiningRoomBuilderTest, TheRoomOpensWithItsFirstCellAtLevelThree)
{
    ASSERT_EQ(room->CellsPositions.size(), static_cast<size_t>(MiningRoomBuilder::kMiningSlots));
    for (const auto& slot : room->CellsPositions) EXPECT_NE(slot->Find("Placeholder"), nullptr);
    EXPECT_TRUE(room->Cells.empty());
    EXPECT_EQ(Find(MiningCellTemplate::ButtonName(0)), nullptr);

    progress().Level.AddExp(300);
    // No frame runs between this call and the size checks below, so the saved cell and the room's
    // cell must both exist by the time it returns.
    GameManager::OnUserLevelChange.Raise();
    ASSERT_EQ(progress().MiningCells.size(), 1u);
    ASSERT_EQ(room->Cells.size(), 1u);
    h.Step();
    EXPECT_EQ(room->CellsPositions[0]->Find("Placeholder"), nullptr) << "the cell took the placeholder's place";
    EXPECT_NE(room->CellsPositions[1]->Find("Placeholder"), nullptr);
    EXPECT_EQ(room->Cells[0]->cellType, CellController::Type::Mining);
    GameObject* card = Find(MiningCellTemplate::ButtonName(0));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Find("ResourcePerSecondText")->GetComponent<Text>()->text, "-");
    EXPECT_EQ(RuntimeDB::localUser->userProgress.MiningCells[0], MiningCell(0));
}

TEST_F(MiningRoomBuilderTest, TheCardOpensThePanelWhereCoalIsUnlockedAndChosen)
{
    progress().Level.AddExp(300);
    GameManager::OnUserLevelChange.Raise();
    // Enough for one purchase: 1250 coins before the unlock and 50 after it mean coal costs 1200.
    RuntimeDB::localUser->currency.Coins.SetValue(1250);
    auto* panel = Find(ResourcePanelTemplate::kName)->GetComponent<ChangeResourceController>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->resourceButtons.size(), 9u);
    ASSERT_TRUE(Click(MiningCellTemplate::ButtonName(0)));
    EXPECT_TRUE(panel->isEnabled);
    // The select button stays hidden until the unlock has been paid for; choosing the resource
    // then closes the panel.
    EXPECT_FALSE(Find("ResourceButton:Coal:select")->activeSelf());
    ASSERT_TRUE(Click("ResourceButton:Coal:unlock"));
    EXPECT_EQ(RuntimeDB::localUser->currency.GetCoins(), 50);
    ASSERT_TRUE(Click("ResourceButton:Coal:select"));
    EXPECT_FALSE(panel->isEnabled);
    EXPECT_EQ(progress().MiningCells[0].resourceType, ResourceType::Coal);
}

TEST_F(MiningRoomBuilderTest, TheSmallStripIsTheOneThePanelLabelsDepositsOn)
{
    auto* panel = Find(ResourcePanelTemplate::kName)->GetComponent<ChangeResourceController>();
    GameObject* strip = Find(MiningRoomBuilder::kSmallStripName);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(panel->resourcesDisplayInfoSmall.get(), strip->GetComponent<ResourcesDisplayInfo>());
    for (ResourcesDisplayInfo* counters :
         {panel->resourcesDisplayInfoSmall.get(), panel->resourcesDisplayInfoBig.get()}) {
        ASSERT_EQ(counters->InfoList.size(), 8u);
        // Resource types 1 to 8 each need a counter, matching the eight entries in the list. The
        // fatal null check stops the loop before a missing counter is dereferenced.
        for (int r = 1; r <= 8; ++r) {
            DisplayResourcesCount* counter = counters->ResourceInfo(static_cast<ResourceType>(r));
            ASSERT_NE(counter, nullptr) << r;
            EXPECT_EQ(counter->DisplayIncomes.size(), 2u);
        }
    }
}
