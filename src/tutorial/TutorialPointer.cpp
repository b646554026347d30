/*
 * Keeps a pointer on its target, moving it each frame so that its tip sits at the target's screen
 * point converted to canvas units. When the target, camera or canvas is missing, the pointer stays
 * where it was.
 */
#include "tutorial/TutorialPointer.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

bool TutorialPointer::TargetScreenPoint(Vec2& point) const
{
    GameObject* object = target.get();
    if (!object) return false;
    if (auto* rect = object->GetComponent<RectTransform>()) {
        const Rect r = rect->ScreenRect();
        // For a UI target the point is the middle of the edge at r.y: x 100 and width 40 give 120.
        point = {r.x + r.w / 2, r.y};
        return true;
    }
    const Camera* camera = Camera::main();
    if (!camera) return false;
    const Vec3 screen = camera->WorldToScreenPoint(object->transform.position());
    point = {screen.x, screen.y};
    return true;
}

void TutorialPointer::Update()
{
    // Asked again each frame until a target turns up.
    if (!target && findTarget) target = findTarget();
    auto* rect = GetComponent<RectTransform>();
    auto* canvas = gameObject().GetComponentInParent<Canvas>();
    Vec2 screen;
    if (!rect || !canvas || !TargetScreenPoint(screen)) return;
    const Canvas* root = canvas->RootCanvas();
    const float scale = root->ScaleFactor();
    if (scale <= 0) return;
    const Vec2 origin = root->ScreenOrigin();
    // The gap is in canvas units, as it is taken off after scaling: screen y 500, origin 100,
    // scale 2 and gap 10 give 190.
    const Vec2 at{(screen.x - origin.x) / scale, (screen.y - origin.y) / scale - gap};
    // The box is placed relative to the parent; without a RectTransform there, the zero offset
    // leaves the canvas position unchanged.
    const Rect parent = gameObject().parent() && gameObject().parent()->GetComponent<RectTransform>()
                            ? gameObject().parent()->GetComponent<RectTransform>()->CanvasRect()
                            : Rect{};
    const Rect own = rect->CanvasRect();
    // The tip (bottom centre) at the point.
    rect->SetBox({0, 0}, {own.w, own.h}, {at.x - parent.x, at.y - parent.y}, {0.5f, 1});
}
