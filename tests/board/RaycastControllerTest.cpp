/*
 * Checks that the board accepts input only while its count of covers is zero. A RaycastHelper, a
 * BoardCover and the controller's own static hold each count as at most one cover here, and each
 * is lifted separately. The log gets a line only when the board changes between open and covered.
 */
#include "board/RaycastController.h"
#include "board/BoardCover.h"
#include "board/RaycastHelper.h"
#include "core/GameLogger.h"
#include "platform/GameObject.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <memory>

TEST(RaycastController, TheBoardTakesInputOnlyWhileNothingCoversItAndEachChangeIsLogged)
{
    TestGame g;
    GameLogger::enableLogging = true;
    auto& helper = GameObject::Create("RaycastHelper").AddComponent<RaycastHelper>();
    auto panel = std::make_unique<BoardCover>();
    EXPECT_TRUE(RaycastController::IsRaycastEnabled());

    helper.DisableRaycast();
    EXPECT_FALSE(RaycastController::IsRaycastEnabled());
    EXPECT_EQ(g.log().Count("RAYCAST DISABLED"), 1);

    helper.DisableRaycast(); // holding twice is one cover
    // Two different holders now count, the helper once and the panel once, so the count is 2 after
    // three calls.
    panel->Set(true);
    EXPECT_EQ(RaycastController::CoverCount(), 2);
    EXPECT_EQ(g.log().Count("RAYCAST DISABLED"), 1) << "only a change of the board's state is logged";

    helper.EnableRaycast();
    EXPECT_FALSE(RaycastController::IsRaycastEnabled()) << "the other cover still lies over the board";
    panel.reset(); // a cover's owner goes: its cover goes with it
    EXPECT_TRUE(RaycastController::IsRaycastEnabled());
    EXPECT_EQ(g.log().Count("RAYCAST ENABLED"), 1);

    // The process-wide hold counts as one more cover; the lines go through the switchable game log.
    GameLogger::enableLogging = false;
    RaycastController::DisableRaycast();
    EXPECT_FALSE(RaycastController::IsRaycastEnabled());
    EXPECT_EQ(g.log().Count("RAYCAST DISABLED"), 1);
    RaycastController::EnableRaycast();
    EXPECT_TRUE(RaycastController::IsRaycastEnabled());

    helper.DisableRaycast();
    // The helper is destroyed while still holding the board, and the result is read after a frame
    // has run.
    GameObject::Destroy(&helper.gameObject());
    g.Step();
    EXPECT_TRUE(RaycastController::IsRaycastEnabled()) << "a helper that goes lifts its hold";
}
