/*
 * Turns the enable and disable calls into clearing and setting its own cover.
 */
#include "board/RaycastHelper.h"

void RaycastHelper::EnableRaycast()
{
    cover_.Set(false);
}

void RaycastHelper::DisableRaycast()
{
    cover_.Set(true);
}
