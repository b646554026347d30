/*
 * Turns mouse button 0 into press and tap events for one object, polled each frame. A press is
 * remembered in pressed_ until release, and a tap needs this object to be the nearest hit at both
 * moments.
 */
#include "rooms/crafting/TableTap.h"

#include "board/RaycastController.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/LayerMask.h"
#include "platform/Physics.h"

bool TableTap::UnderPointer() const
{
    const Camera* camera = Camera::main();
    if (!camera) return false;
    const Vec3 pointer = Input::mousePosition();
    const uint32_t mask = LayerMask::Everything & ~(1u << LayerMask::IgnoreRaycast);
    const auto hits = Physics::RaycastAll(*camera, {pointer.x, pointer.y}, kMaxDistance, mask);
    return !hits.empty() && hits.front().gameObject == &gameObject();
}

void TableTap::Update()
{
    if (!RaycastController::IsRaycastEnabled()) {
        // Forgetting the press here keeps a release after raycasts return from counting as a tap.
        pressed_ = false;
        return;
    }
    if (Input::GetMouseButtonDown(0) && UnderPointer()) {
        pressed_ = true;
        onPress.Raise();
    }
    if (Input::GetMouseButtonUp(0)) {
        const bool tap = pressed_ && UnderPointer();
        pressed_ = false;
        if (tap) onTap.Raise();
    }
}
