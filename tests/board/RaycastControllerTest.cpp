/*
 * Switches board input off and on, through the helper component and directly, and checks both the
 * shared static flag and the lines logged for it.
 */
#include "board/RaycastController.h"
#include "board/RaycastHelper.h"
#include "core/GameLogger.h"
#include "platform/GameObject.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

TEST(RaycastController, SwitchesBoardInputAndLogsEachChange)
{
    TestGame g;
    GameLogger::enableLogging = true;
    auto& helper = GameObject::Create("RaycastHelper").AddComponent<RaycastHelper>();
    EXPECT_TRUE(RaycastController::IsRaycastEnabled());

    helper.DisableRaycast();
    EXPECT_FALSE(RaycastController::IsRaycastEnabled());
    EXPECT_EQ(g.log().Count("RAYCAST DISABLED"), 1);

    helper.DisableRaycast(); // switching off twice still leaves it off
    EXPECT_FALSE(RaycastController::RaycastEnabled);

    helper.EnableRaycast();
    EXPECT_TRUE(RaycastController::IsRaycastEnabled());
    EXPECT_EQ(g.log().Count("RAYCAST ENABLED"), 1);

    // The lines go through the switchable game log.
    GameLogger::enableLogging = false;
    // The flag still changes while logging is off. The count stays at 2, from the two earlier
    // calls, as the repeated one was logged too.
    RaycastController::DisableRaycast();
    EXPECT_FALSE(RaycastController::RaycastEnabled);
    EXPECT_EQ(g.log().Count("RAYCAST DISABLED"), 2);
    // The flag is static and outlives the test, so input is switched on again for whatever runs
    // next.
    RaycastController::EnableRaycast();
}
