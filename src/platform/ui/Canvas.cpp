/*
 * Works out which canvas governs an object and how reference pixels map to the screen, by walking
 * up the parents and reading the engine's current screen size.
 */
#include "platform/ui/Canvas.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

#include <algorithm>

Canvas* Canvas::RootCanvas()
{
    Canvas* root = this;
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    return root;
}

int Canvas::EffectiveSortingOrder() const
{
    if (overrideSorting) return sortingOrder;
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) return c->EffectiveSortingOrder();
    return sortingOrder;
}

float Canvas::ScaleFactor() const
{
    ScreenInfo s = Engine::Current().screen();
    // The smaller ratio makes the whole reference area fit: a 1080 x 2400 screen gives min(2, 2.5)
    // = 2, so the root rectangle is 540 x 1200.
    return std::min(s.width / referenceResolution.x, s.height / referenceResolution.y);
}

Rect Canvas::RootCanvasRect() const
{
    ScreenInfo s = Engine::Current().screen();
    float k = ScaleFactor();
    if (useSafeArea) return {s.safeArea.x / k, s.safeArea.y / k, s.safeArea.w / k, s.safeArea.h / k};
    return {0, 0, s.width / k, s.height / k};
}

Vec2 Canvas::ScreenOrigin() const
{
    return {0, 0};
}
