/*
 * Combines a list of covers with one hold flag and logs only when the resulting state really
 * flips. Each change reads the state first, alters its one input, then hands the old state to
 * LogChange.
 */
#include "board/RaycastController.h"

#include "core/GameLogger.h"
#include "platform/ScopedStatic.h"

#include <algorithm>

std::vector<const BoardCover*>& RaycastController::Covers()
{
    static auto* covers = new RunScoped<std::vector<const BoardCover*>>();
    return *covers;
}

void RaycastController::LogChange(bool wasEnabled)
{
    const bool enabled = IsRaycastEnabled();
    if (enabled != wasEnabled) GameLogger::Log(enabled ? "RAYCAST ENABLED" : "RAYCAST DISABLED");
}

void RaycastController::EnableRaycast()
{
    const bool was = IsRaycastEnabled();
    held_ = false;
    LogChange(was);
}

void RaycastController::DisableRaycast()
{
    const bool was = IsRaycastEnabled();
    held_ = true;
    LogChange(was);
}

void RaycastController::AddCover(const BoardCover* cover)
{
    const bool was = IsRaycastEnabled();
    Covers().push_back(cover);
    LogChange(was);
}

void RaycastController::RemoveCover(const BoardCover* cover)
{
    const bool was = IsRaycastEnabled();
    // Drops every entry equal to the pointer, so a cover added twice is gone after one removal.
    std::erase(Covers(), cover);
    LogChange(was);
}
