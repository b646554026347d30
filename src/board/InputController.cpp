/*
 * Turns mouse presses and releases into drags of a mob from one cell to another. Press remembers
 * the occupied cell under the pointer in dragInfo; Release looks for the cell under the pointer
 * and lets the remembered cell's CheckInteractions decide the outcome. Each handled release ends
 * with the drag forgotten.
 */
#include "board/InputController.h"

#include "board/CellController.h"
#include "board/GameManager.h"
#include "board/MobController.h"
#include "board/MobMovementController.h"
#include "board/RaycastController.h"
#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/LayerMask.h"
#include "platform/Physics.h"

namespace {
void ShowSellCell(bool shown)
{
    if (GameManager::Instance) GameManager::Instance->OnMoveEvent(shown);
}
} // namespace

// True means something on the cell layer was hit; `cell` is still null if that object has no
// CellController, so callers test both.
bool InputController::RaycastCell(CellController*& cell) const
{
    cell = nullptr;
    const Camera* camera = Camera::main();
    if (!camera) return false;
    const Vec3 pointer = Input::mousePosition();
    const uint32_t everyLayerButIgnored = LayerMask::Everything & ~(1u << LayerMask::IgnoreRaycast);
    const int cellLayer = LayerMask::NameToLayer(cellLayerName);
    for (const RaycastHit& hit :
         Physics::RaycastAll(*camera, {pointer.x, pointer.y}, kMaxRayDistance, everyLayerButIgnored)) {
        // Hits on other layers are passed over, so an object in front of a cell does not block it.
        if (hit.gameObject->layer != cellLayer) continue;
        cell = hit.gameObject->GetComponent<CellController>();
        return true;
    }
    return false;
}

void InputController::Update()
{
    if (!RaycastController::IsRaycastEnabled()) return;
    // Press is handled before release, so a click that begins and ends within one frame still
    // opens and closes its drag.
    if (Input::GetMouseButtonDown(0)) Press();
    if (Input::GetMouseButtonUp(0)) Release();
}

void InputController::Press()
{
    // A drag can still be open here if its release came while raycasts were disabled; it is
    // settled before a new one starts.
    if (dragInfo.HaveCell()) dragInfo.Reset();
    CellController* cell = nullptr;
    if (!RaycastCell(cell) || !cell) return;
    if (cell->IsFree()) {
        dragInfo.Reset();
        return;
    }
    ShowSellCell(true);
    // IsFree has just found a mob on the cell, so Mob() is not null here.
    if (cell->Mob()->MobMovementController) cell->Mob()->MobMovementController->EnableDragging(true);
    dragInfo.nowDragging = true;
    dragInfo.cell = cell;
}

void InputController::Release()
{
    ShowSellCell(false);
    if (!dragInfo.HaveCell()) {
        dragInfo.nowDragging = false;
        return;
    }
    CellController* target = nullptr;
    if (dragInfo.nowDragging && RaycastCell(target)) {
        if (target) {
            // One drop, one write: whatever it changed reaches the store together (a merge's counter,
            // its new mob and the coin rate included).
            RuntimeDB::SaveBatch oneWrite;
            dragInfo.cell->CheckInteractions(target);
            RuntimeDB::SaveUser();
        } else
            GameLogger::LogWarning(kNoCellWarning);
    }
    // A drop over no cell skips CheckInteractions, so this alone settles the mob back on its own
    // cell.
    dragInfo.Reset();
}
