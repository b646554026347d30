#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ScopedStatic.h"

class Camera;
struct Transform;

// Registers the camera the interface is drawn for, so that world-to-interface conversions can reach it.
class UICamera : public Component {
public:
    // Null until one registered.
    static ::Camera* GetCamera();
    static ::Transform* GetTransform();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline SceneScoped<Ref<::Camera>> camera_;
};
