/*
 * Logs and sets the static flag that MobMovementController::Update checks before following the
 * pointer.
 */
#include "board/RaycastController.h"

#include "core/GameLogger.h"

void RaycastController::EnableRaycast()
{
    GameLogger::Log("RAYCAST ENABLED");
    RaycastEnabled = true;
}

void RaycastController::DisableRaycast()
{
    GameLogger::Log("RAYCAST DISABLED");
    RaycastEnabled = false;
}
