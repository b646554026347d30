#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

#include <cstdint>
#include <vector>

class Camera;
class GameObject;

// A box hit area in the object's local units, centred on the object plus `center`.
class BoxCollider : public Component {
public:
    BoxCollider() : Component(ComponentKind::BoxCollider) {}
    Vec2 size{1, 1};
    Vec2 center{0, 0};
    bool Contains(Vec2 worldPoint) const;
};

struct RaycastHit {
    BoxCollider* collider = nullptr;
    GameObject* gameObject = nullptr;
    float distance = 0;
    Vec3 point;
};

// Hit queries from the camera through a screen point.
class Physics {
public:
    // Every enabled collider on an active object under the point, within maxDistance in front of the
    // camera, on a layer in `layerMask`. Order: nearest first; equal distances by creation order.
    static std::vector<RaycastHit> RaycastAll(const Camera& camera, Vec2 screenPoint, float maxDistance,
                                              uint32_t layerMask);
};
