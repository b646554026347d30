/*
 * Turns a name into a shown object and that object into a point on the screen. Find does the first
 * step and PointOf the second; Locate runs them in that order and stops at the first error.
 * Failures come back as messages that quote the name.
 */
#include "app/TargetLocator.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/ScriptTargets.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <cstdio>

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
        Vec3 scale = object.transform.lossyScale();
        // The collider's centre is an offset in the object's own units, so it is scaled first: a
        // centre x of 0.5 at scale 2 moves the aim by 1.
        return object.transform.position() + Vec3(box->center.x * scale.x, box->center.y * scale.y, 0);
    }
    return object.transform.position();
}
} // namespace

bool TargetLocator::IsShown(const GameObject& object)
{
    if (!object.activeInHierarchy()) return false;
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && !canvas->enabled()) return false;
    return true;
}

TargetLocator::Result TargetLocator::PointOf(const Engine& engine, GameObject& object)
{
    // Tested here too, since callers can pass an object that didn't come from Find.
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
    // The point goes back along with the error here, unlike the other failures, which leave it
    // empty.
    if (!bounds.Contains(point)) return {point, "'" + object.name + "' is off screen at " + PointText(point)};
    return {point, {}};
}

GameObject* TargetLocator::Find(const Engine& engine, const std::string& name, std::string& error)
{
    GameObject* object = ScriptTargets::Resolve(name);
    if (!object) object = engine.FindObjectByName(name);
    if (!object) object = engine.FindObjectByName(name, true); // only to say that it is hidden
    if (!object) {
        error = "unknown name '" + name + "'";
        return nullptr;
    }
    // Also catches an active object under a disabled canvas, whichever lookup gave it.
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
