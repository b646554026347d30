/*
 * Builds the transition cells with their mobs and drives the strip's animator through triggers.
 * ForceHide sets a flag that turns Show into a no-op until ForceShow clears it; Hide works in
 * either state.
 */
#include "board/TransactionsManager.h"

#include "board/CellController.h"
#include "board/GameManager.h"
#include "core/RuntimeDB.h"
#include "platform/Animator.h"

void TransactionsManager::InitializeCells()
{
    // Until the flag is set a call does nothing at all, the base class step included.
    if (!isInitialize) return;
    CellsController::InitializeCells();
    if (!RuntimeDB::localUser) return;
    const auto& cells = RuntimeDB::localUser->userProgress.TransitionCells;
    for (size_t i = 0; i < cells.size(); ++i) {
        const Built built = BuildCell(cells[i], "TransitionCells", i);
        if (built.cell && built.mob && GameManager::Instance) GameManager::Instance->SpawnMob(*built.mob, *built.cell);
    }
}

void TransactionsManager::Show()
{
    if (!forceHide) Trigger(kShowTrigger);
}

void TransactionsManager::Hide()
{
    Trigger(kHideTrigger);
}

void TransactionsManager::ForceHide()
{
    forceHide = true;
    Trigger(kHideTrigger);
}

void TransactionsManager::ForceShow()
{
    forceHide = false;
    Trigger(kShowTrigger);
}

void TransactionsManager::Trigger(const char* name)
{
    if (animator) animator->SetTrigger(name);
}
