/*
 * Converts the target's screen point to reference pixels relative to the parent, at start and on
 * each update, and centres the box there.
 */
#include "scenes/world/WorldAnchor.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

void WorldAnchor::Place()
{
    auto* rect = GetComponent<RectTransform>();
    GameObject* parent = gameObject().parent();
    auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    Camera* camera = Camera::main();
    auto* canvas = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    if (!rect || !parentRect || !target || !camera || !canvas) return;
    // The root canvas sets the scale when there is one; otherwise the nearest canvas does.
    const float scale = canvas->RootCanvas() ? canvas->RootCanvas()->ScaleFactor() : canvas->ScaleFactor();
    if (scale <= 0) return;
    const Vec3 screen = camera->WorldToScreenPoint(target->transform.position());
    const Rect box = parentRect->CanvasRect();
    // Screen pixel 400 at scale 2 is 200; with the parent at 50 the box goes to 150, plus the
    // offset.
    rect->SetBox({0, 0}, size, Vec2{screen.x / scale - box.x, screen.y / scale - box.y} + offset);
}
