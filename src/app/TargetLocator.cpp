/*
 * Resolves a name to an object, the object to a screen point, and the point to a verdict on
 * whether a press there would reach the object. Find and PointOf do the first two steps, and
 * Locate joins them. Press goes on to test what lies on top at that point, with separate rules for
 * buttons, cells and world objects. Failures come back as error text, and an empty error means
 * success.
 */
#include "app/TargetLocator.h"

#include "board/CellController.h"
#include "board/RaycastController.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/LayerMask.h"
#include "platform/Physics.h"
#include "platform/ScriptTargets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "rooms/crafting/TableTap.h"

#include <cstdio>
#include <limits>

namespace {
std::string PointText(Vec2 p)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.0f, %.0f)", p.x, p.y);
    return buffer;
}

Vec3 AimInWorld(GameObject& object)
{
    if (auto* box = object.GetComponent<BoxCollider>()) {
        // The collider's centre is an offset in the object's own units, so it is scaled first: an
        // offset of 0.5 at scale 2 aims 1 unit from the position.
        Vec3 scale = object.transform.lossyScale();
        return object.transform.position() + Vec3(box->center.x * scale.x, box->center.y * scale.y, 0);
    }
    return object.transform.position();
}

std::string CoveredBy(const std::string& name, const GameObject* cover)
{
    return "'" + name + "' is covered" + (cover ? " by '" + cover->name + "'" : std::string());
}

// The nearest world object a tap at this point lands on, as the table's taps find it.
GameObject* NearestWorldHit(Vec2 point)
{
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    // Every layer bit except the one for IgnoreRaycast.
    const uint32_t mask = LayerMask::Everything & ~(1u << LayerMask::IgnoreRaycast);
    const auto hits = Physics::RaycastAll(*camera, point, std::numeric_limits<float>::max(), mask);
    return hits.empty() ? nullptr : hits.front().gameObject;
}
} // namespace

bool TargetLocator::IsShown(const GameObject& object)
{
    if (!object.activeInHierarchy()) return false;
    // The walk starts at the object itself, so a canvas on it counts as well as those on its
    // parents.
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && !canvas->enabled()) return false;
    return true;
}

std::string TargetLocator::Path(const GameObject& object)
{
    std::string path = object.name;
    for (const GameObject* o = object.parent(); o; o = o->parent()) path = o->name + "/" + path;
    return path;
}

TargetLocator::Result TargetLocator::PointOf(const Engine& engine, GameObject& object)
{
    if (!IsShown(object)) return {{}, "'" + object.name + "' is hidden"};
    Vec2 point;
    if (auto* rect = object.GetComponent<RectTransform>()) {
        point = rect->ScreenRect().Center();
    } else {
        Camera* camera = Camera::main();
        if (!camera) return {{}, "no camera to aim at '" + object.name + "'"};
        Vec3 s = camera->WorldToScreenPoint(AimInWorld(object));
        point = {s.x, s.y};
    }
    ScreenInfo screen = engine.screen();
    Rect bounds{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    // The point is returned along with the error, and Press passes it on to its caller even when
    // it is off screen.
    if (!bounds.Contains(point)) return {point, "'" + object.name + "' is off screen at " + PointText(point)};
    return {point, {}};
}

// Registered targets come first and settle the name: when one is found but hidden, scene objects
// of the same name are not tried. On failure the result is null and error holds the reason.
GameObject* TargetLocator::Find(const Engine& engine, const std::string& name, std::string& error, int* shownCount)
{
    if (shownCount) *shownCount = 0;
    GameObject* object = ScriptTargets::Resolve(name);
    if (object) {
        // A registered target counts as one at most; scene objects sharing its name are left out
        // of the count.
        if (shownCount && IsShown(*object)) *shownCount = 1;
    } else {
        object = engine.FindObjectByName(name);
        // A closed panel keeps its objects active: a shown one of the same name wins over them.
        if ((object && !IsShown(*object)) || shownCount) {
            // Without shownCount the first shown match ends the loop. With it the loop runs to the
            // end to count them, and the result is still the first match.
            for (const auto& candidate : engine.objects()) {
                if (candidate->name != name || !candidate->activeInHierarchy() || !IsShown(*candidate)) continue;
                if (!shownCount) {
                    object = candidate.get();
                    break;
                }
                if (++*shownCount == 1) object = candidate.get();
            }
        }
    }
    if (!object) object = engine.FindObjectByName(name, true); // only to say that it is hidden
    if (!object) {
        error = "unknown name '" + name + "'";
        return nullptr;
    }
    // Catches a hidden registered target as well as an inactive object from the lookup just above.
    if (!IsShown(*object)) {
        error = "'" + name + "' is hidden";
        return nullptr;
    }
    return object;
}

TargetLocator::Result TargetLocator::Locate(const Engine& engine, const std::string& name)
{
    std::string error;
    GameObject* object = Find(engine, name, error);
    if (!object) return {{}, error};
    return PointOf(engine, *object);
}

TargetLocator::Reach TargetLocator::Press(Engine& engine, const std::string& name)
{
    Reach reach;
    // Find writes its reason straight into reach.error, so the early return already carries it.
    reach.object = Find(engine, name, reach.error);
    if (!reach.object) return reach;
    GameObject& object = *reach.object;
    const Result at = PointOf(engine, object);
    reach.point = at.point;
    if (!at.ok()) {
        reach.error = at.error;
        return reach;
    }
    // Buttons are settled first and return from this block, so the board input switch further down
    // does not affect them.
    if (auto* button = object.GetComponent<Button>()) {
        reach.kind = "button";
        if (!button->IsInteractable())
            reach.error = "'" + name + "' is disabled";
        else if (engine.ui().ButtonAt(reach.point) != button)
            reach.error = CoveredBy(name, engine.ui().Raycast(reach.point));
        return reach;
    }
    // An object without a CellController still counts as a cell when the name is registered as a
    // script target for it.
    const bool cell = object.GetComponent<CellController>() || ScriptTargets::Resolve(name) == &object;
    // Leaves with an empty kind and no error: the press counts as ok, but TargetList drops the
    // name because it has no kind.
    if (!cell && !object.GetComponent<TableTap>()) return reach;
    reach.kind = cell ? "cell" : "world";
    if (!RaycastController::IsRaycastEnabled()) {
        reach.error = "'" + name + "' is disabled: board input is off";
    } else if (GameObject* cover = engine.ui().Raycast(reach.point)) {
        // The interface is tested before the world, so a panel over a block is what gets reported,
        // whatever lies nearest behind it.
        reach.error = CoveredBy(name, cover);
    } else if (!cell) {
        // The table's taps go to the nearest hit alone.
        GameObject* nearest = NearestWorldHit(reach.point);
        // nearest is null when there is no camera or nothing is hit; the message then names no
        // cover.
        if (nearest != &object) reach.error = CoveredBy(name, nearest);
    }
    return reach;
}
