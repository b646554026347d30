/*
 * Builds the interface's draw list afresh from the object tree and uses the same list to route the
 * pointer, so what is on top is also what is hit. DrawList gathers the root canvases and Collect
 * walks each tree; Raycast reads the result from the back. A press is remembered in pressed_ and
 * slider_ from PointerDown, followed by PointerMove, and ended by PointerUp, which clicks only if
 * the same button is still under the pointer.
 */
#include "platform/ui/UiSystem.h"

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace {
RectTransform* RectOf(GameObject* o)
{
    return o->GetComponent<RectTransform>();
}

Rect ScreenRectOf(GameObject* o)
{
    // An object without a RectTransform takes the rectangle of its nearest ancestor that has one,
    // and failing that the whole canvas.
    if (auto* rt = RectOf(o)) return rt->ScreenRect();
    for (GameObject* p = o->parent(); p; p = p->parent())
        if (auto* rt = RectOf(p)) return rt->ScreenRect();
    if (auto* canvas = o->GetComponentInParent<Canvas>()) {
        Rect r = canvas->RootCanvasRect();
        float s = canvas->ScaleFactor();
        Vec2 origin = canvas->ScreenOrigin();
        return {origin.x + r.x * s, origin.y + r.y * s, r.w * s, r.h * s};
    }
    return {};
}

// A disabled canvas above still counts, so the canvases beneath it do not become roots and stay
// hidden with it.
bool IsRootCanvas(const Canvas* c)
{
    for (GameObject* p = c->gameObject().parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}
} // namespace

// The order, alpha and the two flags are passed by value, so what a canvas or group changes
// reaches its own subtree and not its siblings.
void UiSystem::Collect(GameObject* object, int order, float alpha, bool blocks, bool interactable,
                       std::vector<std::pair<int, UiDrawItem>>& out) const
{
    if (!object->activeSelf() || object->IsDestroyed()) return;
    if (auto* canvas = object->GetComponent<Canvas>()) {
        if (!canvas->enabled()) return;
        if (canvas->overrideSorting) order = canvas->sortingOrder;
    }
    if (auto* group = object->GetComponent<CanvasGroup>(); group && group->enabled()) {
        alpha *= group->alpha;
        blocks = blocks && group->blocksRaycasts;
        interactable = interactable && group->interactable;
    }
    auto* graphic = object->GetComponent<Graphic>();
    auto* slider = object->GetComponent<Slider>();
    if ((graphic && graphic->enabled()) || (slider && slider->enabled())) {
        UiDrawItem item;
        item.object = object;
        item.screenRect = ScreenRectOf(object);
        item.alpha = alpha;
        item.catchesPointer = blocks && ((graphic && graphic->enabled() && graphic->raycastTarget) ||
                                         (slider && slider->enabled() && slider->interactable));
        item.interactable = interactable;
        out.push_back({order, item});
    }
    for (GameObject* child : object->children()) Collect(child, order, alpha, blocks, interactable, out);
}

std::vector<UiDrawItem> UiSystem::DrawList() const
{
    std::vector<Canvas*> roots;
    for (Canvas* c : Engine::Current().FindObjectsOfType<Canvas>())
        if (c->enabled() && IsRootCanvas(c)) roots.push_back(c);
    // Sorted before collection as well as after: if root A (order 0) holds a nested canvas at 5
    // and root B has order 5, the second stable sort keeps A's nested items under B's.
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<std::pair<int, UiDrawItem>> items;
    for (Canvas* root : roots) {
        // Ancestors of a root canvas may still carry groups.
        float alpha = 1;
        bool blocks = true, interactable = true;
        for (GameObject* p = root->gameObject().parent(); p; p = p->parent())
            if (auto* g = p->GetComponent<CanvasGroup>(); g && g->enabled()) {
                alpha *= g->alpha;
                blocks = blocks && g->blocksRaycasts;
                interactable = interactable && g->interactable;
            }
        Collect(&root->gameObject(), root->sortingOrder, alpha, blocks, interactable, items);
    }
    std::stable_sort(items.begin(), items.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<UiDrawItem> out;
    out.reserve(items.size());
    for (auto& [order, item] : items) out.push_back(item);
    return out;
}

GameObject* UiSystem::Raycast(Vec2 screen) const
{
    auto list = DrawList();
    // An item with interaction switched off still catches the pointer, so it shields what lies
    // behind it.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->catchesPointer && it->screenRect.Contains(screen)) return it->object;
    return nullptr;
}

Button* UiSystem::ButtonAt(Vec2 screen) const
{
    GameObject* hit = Raycast(screen);
    if (!hit) return nullptr;
    Button* button = hit->GetComponentInParent<Button>();
    return button && button->IsInteractable() ? button : nullptr;
}

bool UiSystem::PointerDown(Vec2 screen)
{
    // Cleared before the hit test, so a press that misses leaves nothing from an earlier one.
    pressed_.reset();
    slider_.reset();
    GameObject* hit = Raycast(screen);
    if (!hit) return false;
    if (Button* b = hit->GetComponentInParent<Button>(); b && b->IsInteractable()) {
        pressed_ = &b->gameObject();
    }
    if (Slider* s = hit->GetComponentInParent<Slider>(); s && s->interactable) {
        slider_ = &s->gameObject();
        PointerMove(screen);
    }
    return true;
}

void UiSystem::PointerMove(Vec2 screen)
{
    if (!slider_) return;
    auto* s = slider_->GetComponent<Slider>();
    auto* rt = slider_->GetComponent<RectTransform>();
    if (!s || !rt) return;
    Rect r = rt->ScreenRect();
    if (r.w <= 0) return;
    // With a range of 0 to 10 on a track 200 wide starting at x = 100, a pointer at 150 gives 0.25
    // and so 2.5; past either end the clamp holds the value at the limit.
    s->SetValue(s->minValue + Clamp01((screen.x - r.x) / r.w) * (s->maxValue - s->minValue));
}

void UiSystem::PointerUp(Vec2 screen)
{
    GameObject* pressed = pressed_.get();
    // Forgotten before Click runs, so its handlers find no press in progress.
    pressed_.reset();
    slider_.reset();
    if (!pressed || pressed->IsDestroyed()) return;
    if (Button* now = ButtonAt(screen); now && &now->gameObject() == pressed) now->Click();
}

Button* UiSystem::PressedButton() const
{
    return pressed_ ? pressed_->GetComponent<Button>() : nullptr;
}
