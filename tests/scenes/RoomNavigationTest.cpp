/*
 * Travels between the rooms by pressing the same buttons a player would, and checks that
 * everything tied to the active room follows: camera, layers, buttons, strip, light and sky. Tests
 * choose a level first, which settles which rooms are locked, and then move with Go. The waits
 * between presses matter, because the menu and the camera need game time to reach their new state.
 */
#include "board/BoardFixture.h"
#include "board/TransitionStrip.h"
#include "platform/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/RoomNavigationBuilder.h"
#include "scenes/art/RoomLook.h"
#include "scenes/rooms/RoomParts.h"
#include "scenes/world/SkyGradient.h"
#include "ui/MainCameraController.h"
#include "ui/MainUIController.h"
#include "ui/RoomCanvasController.h"

#include <gtest/gtest.h>

namespace {
constexpr RoomType kRooms[] = {RoomType::Main, RoomType::Mining, RoomType::Dungeon, RoomType::Crafting};

// The composed main scene, played through its buttons by name.
class RoomNavigationTest : public BoardTest {
protected:
    // The level is set in the record before Start, so the scene is built with its rooms already
    // locked or open.
    void StartAtLevel(int level)
    {
        User player = BoardPlayer({"SlimeFirst"});
        player.userProgress.Level.userLevel = level;
        Start(std::move(player));
    }
    // Needs the menu closed on entry: its button is a toggle, so a first press on an open menu
    // would shut it. The short wait lets the menu open, the longer one lets the camera and sky
    // arrive.
    void Go(RoomType room)
    {
        g().Click(RoomNavigationBuilder::kMenuButtonName);
        g().StepSeconds(0.3);
        g().Click(RoomNavigationBuilder::RoomButtonName(room));
        g().StepSeconds(1.5);
    }
    bool LayerOpen(RoomType room) { return parts.Layer(room).GetComponent<Canvas>()->enabled(); }
    bool Locked(RoomType room) { return parts.Layer(room).isPopupGroupEnabled; }
    float CameraX() const { return parts.camera->transform.localPosition.x; }
    // Needs at least one trigger fired before, as back() on an empty history is undefined.
    const std::string& LastStripTrigger() const { return parts.strip->animator->TriggerHistory().back(); }
};

TEST_F(RoomNavigationTest, EveryRoomButtonTakesTheCameraToItsRoomAndShowsOnlyThatLayer)
{
    // Opens every room only while no other room asks for a higher level than Crafting.
    StartAtLevel(parts.settings.RoomSettings(RoomType::Crafting).levelToUnlock);
    ASSERT_TRUE(MainCameraController::Instance);
    EXPECT_TRUE(LayerOpen(RoomType::Main));
    // Main comes last because the game starts there, and the button of the room one is in cannot
    // be pressed.
    for (RoomType room : {RoomType::Mining, RoomType::Dungeon, RoomType::Crafting, RoomType::Main}) {
        SCOPED_TRACE(EnumExtensions::GetName(room));
        Go(room);
        EXPECT_EQ(MainCameraController::ActiveRoom, room);
        EXPECT_NEAR(CameraX(), parts.settings.RoomX(room), 0.05f);
        for (RoomType other : kRooms) EXPECT_EQ(LayerOpen(other), other == room) << EnumExtensions::GetName(other);
        EXPECT_FALSE(Locked(room));
        EXPECT_FALSE(g().Find(RoomNavigationBuilder::RoomButtonName(room))->GetComponent<Button>()->interactable);
        EXPECT_EQ(LastStripTrigger(),
                  room == RoomType::Crafting ? TransitionStrip::kHideTrigger : TransitionStrip::kShowTrigger);
        EXPECT_EQ(parts.ui->CraftingLight->activeSelf(), room == RoomType::Crafting);
        // The sky has blended into the room's colours from its art.
        const RoomLook& look = RoomParts::Look(parts, room);
        // The art keeps channels from 0 to 255 and the sky from 0 to 1, so 51 is compared as 0.2.
        // The tolerance of 0.02 is about five of the art's steps.
        EXPECT_NEAR(parts.sky->topColor.r, look.skyTop.r / 255.0f, 0.02f);
        EXPECT_NEAR(parts.sky->bottomColor.b, look.skyBottom.b / 255.0f, 0.02f);
    }
}

TEST_F(RoomNavigationTest, ALockedRoomShowsItsLevelAndItsHomeButtonLeadsBack)
{
    StartAtLevel(1);
    Go(RoomType::Mining);
    ASSERT_TRUE(Locked(RoomType::Mining));
    // The number comes from the settings, so the test follows a changed unlock level; with 3 the
    // middle line reads "<size=180>3</size>".
    EXPECT_EQ(parts.Layer(RoomType::Mining).needLevelText->text,
              "You need level \n<size=180>" +
                  std::to_string(parts.settings.RoomSettings(RoomType::Mining).levelToUnlock) +
                  "</size>\nto unlock this room");
    g().Click(RoomNavigationBuilder::HomeButtonName(RoomType::Mining));
    g().StepSeconds(1.5);
    EXPECT_EQ(MainCameraController::ActiveRoom, RoomType::Main);
    EXPECT_TRUE(LayerOpen(RoomType::Main));
    // The two buttons have swapped: the room just entered is blocked and the one just left can be
    // chosen again.
    EXPECT_FALSE(g().Find(RoomNavigationBuilder::RoomButtonName(RoomType::Main))->GetComponent<Button>()->interactable);
    EXPECT_TRUE(
        g().Find(RoomNavigationBuilder::RoomButtonName(RoomType::Mining))->GetComponent<Button>()->interactable);
}

TEST_F(RoomNavigationTest, TheRoomMenuOpensAndClosesWithItsButton)
{
    StartAtLevel(1);
    Canvas* menu = g().Find(RoomNavigationBuilder::kMenuName)->GetComponent<Canvas>();
    EXPECT_FALSE(menu->enabled());
    g().Click(RoomNavigationBuilder::kMenuButtonName);
    g().StepSeconds(0.3);
    EXPECT_TRUE(menu->enabled());
    g().Click(RoomNavigationBuilder::kMenuButtonName);
    g().StepSeconds(0.3);
    EXPECT_FALSE(menu->enabled());
    // Go opens the menu itself, so the check after it shows that the room button closed it.
    Go(RoomType::Dungeon);
    EXPECT_FALSE(menu->enabled()) << "a room button closes the menu";
}
} // namespace
