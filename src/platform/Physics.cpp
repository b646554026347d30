/*
 * Finds the box colliders under a screen point by turning it into a world point, testing each box
 * in x and y, and using the z difference as distance. The cheap enabled and layer tests come
 * before the walk up the parents.
 */
#include "platform/Physics.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

#include <algorithm>

bool BoxCollider::Contains(Vec2 p) const
{
    const Transform::World world = transform().world();
    Vec3 pos = world.position;
    Vec3 scale = world.scale;
    // With position 10, scale 3, size 2 and centre 1, the width is 6 and the middle 13, so x from
    // 10 to 16 hits, edges included. Rotation plays no part.
    float w = size.x * scale.x, h = size.y * scale.y;
    float cx = pos.x + center.x * scale.x, cy = pos.y + center.y * scale.y;
    return p.x >= cx - w / 2 && p.x <= cx + w / 2 && p.y >= cy - h / 2 && p.y <= cy + h / 2;
}

std::vector<RaycastHit> Physics::RaycastAll(const Camera& camera, Vec2 screenPoint, float maxDistance,
                                            uint32_t layerMask)
{
    Vec3 origin = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    std::vector<std::pair<uint64_t, RaycastHit>> found;
    for (BoxCollider* c : Engine::Current().FindObjectsOfType<BoxCollider>()) {
        if (!c->enabled()) continue;
        GameObject& o = c->gameObject();
        // The range test must come first, because shifting a 32-bit value by 32 or more is
        // undefined.
        if (o.layer < 0 || o.layer > 31 || !(layerMask & (1u << o.layer))) continue;
        if (!c->Contains({origin.x, origin.y})) continue;
        float distance = o.transform.position().z - origin.z;
        if (distance < 0 || distance > maxDistance) continue;
        found.push_back({o.sequence(), {c, &o, distance, {origin.x, origin.y, o.transform.position().z}}});
    }
    std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) {
        if (a.second.distance != b.second.distance) return a.second.distance < b.second.distance;
        return a.first < b.first;
    });
    std::vector<RaycastHit> hits;
    for (auto& f : found) hits.push_back(f.second);
    return hits;
}
