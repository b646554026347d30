/*
 * Projects the target to the screen and converts that point to the parent's own units, at start
 * and on each update. When something needed for the conversion is absent, the box stays where it
 * was.
 */
#include "scenes/world/FollowWorldObject.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

void FollowWorldObject::Place()
{
    auto* rect = GetComponent<RectTransform>();
    GameObject* parent = gameObject().parent();
    auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    Canvas* canvas = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    Camera* camera = Camera::main();
    if (!rect || !parentRect || !camera || !target || !canvas || !canvas->RootCanvas()) return;
    const float scale = canvas->RootCanvas()->ScaleFactor();
    if (scale <= 0) return;
    const Vec3 screen = camera->WorldToScreenPoint(target->transform.position());
    const Rect area = parentRect->ScreenRect();
    // The box's present size is read back and passed on, so only its place changes.
    const Vec2 size = {rect->offsetMax.x - rect->offsetMin.x, rect->offsetMax.y - rect->offsetMin.y};
    // At scale 2, a target at pixel 300 in a parent starting at pixel 100 lands at 100, before the
    // offset.
    rect->SetBox({0, 0}, size, {(screen.x - area.x) / scale + offset.x, (screen.y - area.y) / scale + offset.y});
}
