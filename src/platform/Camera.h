#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// Orthographic camera looking along +z. World y grows upwards; screen y grows downwards.
class Camera : public Component {
public:
    Camera() : Component(ComponentKind::Camera) {}
    float orthographicSize = 8; // half the visible height in world units
    Color background = Color::Rgb(120, 180, 240);

    static Camera* main();
    void Awake() override;
    void OnDestroy() override;

    // Screen pixel (x, y) and a distance from the camera (z) to a world point.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    float PixelsPerUnit() const;
};
