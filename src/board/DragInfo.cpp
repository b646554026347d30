/*
 * Ends a drag by centring whichever mob the remembered cell holds now, then forgetting the cell
 * and clearing the flag.
 */
#include "board/DragInfo.h"

#include "board/CellController.h"
#include "board/MobController.h"
#include "board/MobMovementController.h"

void DragInfo::Reset()
{
    if (cell && cell->Container)
        if (MobController* mob = cell->Mob(); mob && mob->MobMovementController)
            mob->MobMovementController->MoveToCenter(*cell->Container);
    cell.reset();
    nowDragging = false;
}
