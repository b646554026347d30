/*
 * Polls the flag and starts the hop only from the idle clip, so a hop already playing is not
 * triggered again.
 */
#include "scenes/world/SpawnerCellView.h"

#include "board/CellController.h"
#include "board/MobController.h"
#include "platform/Animator.h"

void SpawnerCellView::Update()
{
    if (!cell || !flagAnimator || !flagAnimator->GetBool(flag)) return;
    MobController* mob = cell->Mob();
    if (mob && mob->animator && mob->animator->CurrentClip() == MobController::kIdleTrigger) mob->ActivateAnim();
}
