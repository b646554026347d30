/*
 * Keeps one camera for all callers in a static Ref, where the latest Awake wins. OnDestroy clears
 * it just when it is still its own, so a replaced camera cannot unregister its successor.
 */
#include "ui/UICamera.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"

void UICamera::Awake()
{
    camera_ = GetComponent<::Camera>();
}

void UICamera::OnDestroy()
{
    if (camera_ && camera_.get() == GetComponent<::Camera>()) camera_ = nullptr;
}

::Camera* UICamera::GetCamera()
{
    return camera_.get();
}

::Transform* UICamera::GetTransform()
{
    return camera_ ? &camera_->transform() : nullptr;
}
