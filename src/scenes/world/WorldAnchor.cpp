#include "scenes/world/WorldAnchor.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

void WorldAnchor::Place()
{
    auto* rect = GetComponent<RectTransform>();
    Camera* camera = Camera::main();
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!rect || !camera || !target || !canvas) return;
    const Vec3 world = target->transform.position();
    const Vec3 screen = camera->WorldToScreenPoint({world.x + worldOffset.x, world.y + worldOffset.y, world.z});
    Canvas* root = canvas->RootCanvas();
    const float scale = root->ScaleFactor();
    const Vec2 origin = root->ScreenOrigin();
    // The box is laid out against its parent's rectangle: take the parent's corner out.
    Rect parent{};
    if (GameObject* up = gameObject().parent())
        if (auto* parentRect = up->GetComponent<RectTransform>()) parent = parentRect->CanvasRect();
    const Vec2 centre{(screen.x - origin.x) / scale - parent.x, (screen.y - origin.y) / scale - parent.y};
    const Vec2 size{rect->offsetMax.x - rect->offsetMin.x, rect->offsetMax.y - rect->offsetMin.y};
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->offsetMin = {centre.x - size.x / 2, centre.y - size.y / 2};
    rect->offsetMax = {centre.x + size.x / 2, centre.y + size.y / 2};
}
