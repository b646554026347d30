/*
 * Builds the transition cells from the player's record and drives the strip's animation by
 * triggers. ForceHide sets a flag that turns Show into a no-op until ForceShow clears it, while
 * plain Hide leaves the flag alone.
 */
#include "board/TransitionStrip.h"

#include "board/CellController.h"
#include "board/GameManager.h"
#include "core/RuntimeDB.h"
#include "platform/Animator.h"

void TransitionStrip::InitializeCells()
{
    // An early call does nothing at all, not even the base class's part.
    if (!isInitialize) return;
    CellsController::InitializeCells();
    if (!RuntimeDB::localUser) return;
    const auto& cells = RuntimeDB::localUser->userProgress.TransitionCells;
    for (size_t i = 0; i < cells.size(); ++i) {
        const Built built = BuildCell(cells[i], "TransitionCells", i);
        if (built.cell && built.mob && GameManager::Instance) GameManager::Instance->SpawnMob(*built.mob, *built.cell);
    }
}

void TransitionStrip::Show()
{
    if (!forceHide) Trigger(kShowTrigger);
}

void TransitionStrip::Hide()
{
    Trigger(kHideTrigger);
}

void TransitionStrip::ForceHide()
{
    forceHide = true;
    Trigger(kHideTrigger);
}

void TransitionStrip::ForceShow()
{
    forceHide = false;
    Trigger(kShowTrigger);
}

void TransitionStrip::Trigger(const char* name)
{
    if (animator) animator->SetTrigger(name);
}
