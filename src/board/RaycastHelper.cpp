/*
 * Forwards a component's calls to the static RaycastController, keeping no state itself.
 */
#include "board/RaycastHelper.h"

#include "board/RaycastController.h"

void RaycastHelper::EnableRaycast()
{
    RaycastController::EnableRaycast();
}

void RaycastHelper::DisableRaycast()
{
    RaycastController::DisableRaycast();
}
