#pragma once
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class GameObject;

// A place on the crafting table that holds one object.
class CraftSpot : public Component {
public:
    static constexpr double kSettleSeconds = 0.01;

    Ref<GameObject> activeObj;
    ResourceType _resourceType = ResourceType::None;
    Vec3 _resourceSetPos;

    // Puts the object at _resourceSetPos a moment later (once: nothing else moves it meanwhile).
    void SetResourceSmoothly(GameObject& object);

protected:
    static Task Settle(Ref<GameObject> object, Vec3 position, float rotation, bool turn);
};
