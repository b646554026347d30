/*
 * Turns anchors and offsets into rectangles. CanvasRect recurses up the parents to the canvas, and
 * ScreenRect scales that result by the root canvas. Nothing is cached, so a change to a parent
 * shows at the next call.
 */
#include "platform/ui/RectTransform.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"

void RectTransform::SetBox(Vec2 anchor, Vec2 size, Vec2 offset, Vec2 pivot)
{
    anchorMin = anchorMax = anchor;
    // The pivot decides how the size spreads around the anchor: 100 x 40 with pivot 0.5 and no
    // offset gives offsetMin (-50, -20) and offsetMax (50, 20).
    offsetMin = {offset.x - size.x * pivot.x, offset.y - size.y * pivot.y};
    offsetMax = {offsetMin.x + size.x, offsetMin.y + size.y};
}

void RectTransform::SetStretch(float left, float top, float right, float bottom)
{
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    offsetMin = {left, top};
    offsetMax = {-right, -bottom};
}

Rect RectTransform::CanvasRect() const
{
    Rect parentRect;
    GameObject* p = gameObject().parent();
    RectTransform* parentRt = nullptr;
    for (; p; p = p->parent()) {
        if ((parentRt = p->GetComponent<RectTransform>())) break;
        if (p->GetComponent<Canvas>()) break;
    }
    if (parentRt) {
        parentRect = parentRt->CanvasRect();
    } else if (auto* canvas = gameObject().GetComponentInParent<Canvas>()) {
        parentRect = canvas->RootCanvasRect();
        if (&canvas->gameObject() == &gameObject()) {
            // A rect on the canvas object itself lays out against the whole canvas.
        }
    }
    // Displacement is added to both edges, so it moves the box without resizing it, and children
    // follow because they lay out in this rectangle.
    float x0 = parentRect.x + parentRect.w * anchorMin.x + offsetMin.x + displacement.x;
    float y0 = parentRect.y + parentRect.h * anchorMin.y + offsetMin.y + displacement.y;
    float x1 = parentRect.x + parentRect.w * anchorMax.x + offsetMax.x + displacement.x;
    float y1 = parentRect.y + parentRect.h * anchorMax.y + offsetMax.y + displacement.y;
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect RectTransform::ScreenRect() const
{
    Rect r = CanvasRect();
    auto* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!canvas) return r;
    Canvas* root = canvas->RootCanvas();
    float s = root->ScaleFactor();
    Vec2 o = root->ScreenOrigin();
    return {o.x + r.x * s, o.y + r.y * s, r.w * s, r.h * s};
}
