/*
 * Keeps track of the main camera and converts between screen pixels and world units, with the
 * screen's centre mapped to the camera's position and y flipped.
 */
#include "platform/Camera.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace {
Camera*& MainCamera()
{
    static Camera* camera = nullptr;
    return camera;
}
} // namespace

Camera* Camera::main()
{
    if (MainCamera()) return MainCamera();
    return Engine::HasCurrent() ? Engine::Current().FindObjectOfType<Camera>() : nullptr;
}

void Camera::Awake()
{
    // The first camera to wake holds the role until it is destroyed; later ones do not take it
    // over.
    if (!MainCamera()) MainCamera() = this;
}

void Camera::OnDestroy()
{
    if (MainCamera() == this) MainCamera() = nullptr;
}

float Camera::PixelsPerUnit() const
{
    // A screen 960 pixels high with size 8 gives 960 / 16 = 60 pixels per unit.
    return Engine::Current().screen().height / (2 * orthographicSize);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const
{
    ScreenInfo s = Engine::Current().screen();
    float ppu = PixelsPerUnit();
    Vec3 cam = transform().position();
    // At 60 pixels per unit with the camera at y 0, screen y 0 of 960 becomes 0 - (0 - 480) / 60 =
    // 8, the top edge.
    return {cam.x + (screen.x - s.width / 2.f) / ppu, cam.y - (screen.y - s.height / 2.f) / ppu, cam.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const
{
    ScreenInfo s = Engine::Current().screen();
    float ppu = PixelsPerUnit();
    Vec3 cam = transform().position();
    return {s.width / 2.f + (world.x - cam.x) * ppu, s.height / 2.f - (world.y - cam.y) * ppu, world.z - cam.z};
}
