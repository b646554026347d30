/*
 * Places a mob model either at the centre of a parent or under the pointer. EnableDragging
 * switches between the two: while it is on, Update moves the model each frame, and MoveToCenter
 * turns it off so the model stays where it was put.
 */
#include "board/MobMovementController.h"

#include "board/RaycastController.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/SpriteRenderer.h"

void MobMovementController::Start()
{
    zPosition = kDragDistance;
}

void MobMovementController::MoveToCenter(GameObject& parent)
{
    gameObject().SetParent(&parent);
    EnableDragging(false);
    transform().localPosition = Vec3::Zero();
}

void MobMovementController::EnableDragging(bool enable)
{
    // Without this check, enabling twice would store the raised order, 20 by default, as the
    // resting one, and the sprite would stay on top after the drag.
    if (enable == enableDragging_) return;
    enableDragging_ = enable;
    if (!dragSprite) return;
    if (enable) {
        restingSortingOrder_ = dragSprite->sortingOrder;
        dragSprite->sortingOrder = draggedSortingOrder;
    } else {
        dragSprite->sortingOrder = restingSortingOrder_;
    }
}

void MobMovementController::Update()
{
    if (!RaycastController::IsRaycastEnabled() || !enableDragging_) return;
    Camera* camera = Camera::main();
    if (!camera) return;
    const Vec3 pointer = Input::mousePosition();
    // The third component is the depth in front of the camera, which a screen position alone does
    // not give.
    transform().SetPosition(camera->ScreenToWorldPoint({pointer.x, pointer.y, zPosition}));
}
