/*
 * Casts a ray from the pointer on a press, remembers the receiver it meets, and casts again on
 * release to see whether the same one is still there. The memory is emptied after a release, so
 * each press is judged afresh.
 */
#include "ui/BounceSender.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/LayerMask.h"
#include "platform/Physics.h"
#include "ui/BounceReceiver.h"

namespace {
struct Hit {
    BounceReceiver* receiver = nullptr;
    Vec3 point;
};

Hit ReceiverUnderPointer()
{
    Camera* camera = Camera::main();
    if (!camera) return {};
    const Vec3 pointer = Input::mousePosition();
    const auto hits =
        Physics::RaycastAll(*camera, {pointer.x, pointer.y}, BounceSender::kMaxDistance, LayerMask::Everything);
    if (hits.empty()) return {};
    // The nearest object takes the press, receiver or not.
    return {hits.front().gameObject->GetComponent<BounceReceiver>(), hits.front().point};
}
} // namespace

void BounceSender::Update()
{
    // A press on anything without a receiver stores null, which also discards an earlier press.
    if (Input::GetMouseButtonDown(0)) pressed_ = ReceiverUnderPointer().receiver;
    if (!Input::GetMouseButtonUp(0) || !pressed_) return;
    const Hit hit = ReceiverUnderPointer();
    // The camera looks along +z.
    if (hit.receiver == pressed_.get()) pressed_->Bounce(hit.point, {0, 0, 1});
    pressed_ = nullptr;
}
