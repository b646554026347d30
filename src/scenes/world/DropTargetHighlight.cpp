/*
 * Finds the cell under a dragged mob each frame and lays the frame over its hit area, tinted by
 * what a drop there would do. Update works out the target anew every time, so nothing has to be
 * undone when a drag ends.
 */
#include "scenes/world/DropTargetHighlight.h"

#include "board/CellController.h"
#include "board/InputController.h"
#include "board/RaycastController.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "scenes/animation/Easing.h"

namespace {
Color Tint(CellController& source, CellController& target)
{
    // The sell cell is tested first, so it shows as a sale whatever it holds.
    if (target.cellType == CellController::Type::Sell) return DropTargetHighlight::kSell;
    const std::string id = source.RecordMobId();
    // Two empty ids would compare equal, so an empty source never counts as a merge.
    if (!id.empty() && id == target.RecordMobId()) return DropTargetHighlight::kMerge;
    return DropTargetHighlight::kMove;
}
} // namespace

void DropTargetHighlight::Update()
{
    target_.reset();
    if (!frame) return;
    CellController* source = input ? input->dragInfo.cell.get() : nullptr;
    CellController* cell = nullptr;
    // A non-null `source` implies a non-null `input`, so this test has to come first.
    if (source && input->dragInfo.nowDragging && RaycastController::IsRaycastEnabled() && input->RaycastCell(cell) &&
        cell && cell != source)
        target_ = cell;
    frame->gameObject().SetActive(static_cast<bool>(target_));
    if (!target_) return;

    Vec2 size{1, 1};
    if (auto* box = target_->GetComponent<BoxCollider>()) size = box->size;
    const Vec3 scale = target_->transform().lossyScale();
    frame->size = {size.x * scale.x * kMargin, size.y * scale.y * kMargin};
    const Vec3 at = target_->transform().position();
    frame->transform().SetPosition({at.x, at.y, at.z});
    Color tint = Tint(*source, *target_);
    tint.a *= 0.75f + 0.25f * Easing::Wave(static_cast<float>(Time::time()), 0.6f);
    frame->color = tint;
}
