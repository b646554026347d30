#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class GameObject;

// Keeps an interface box over a world object: every frame its centre goes where the camera shows the
// target plus `offset` (reference pixels, y down), so a label can name something of the world.
class FollowWorldObject : public Component {
public:
    GameObject* target = nullptr;
    Vec2 offset{};

    void Place();

protected:
    void Start() override { Place(); }
    void Update() override { Place(); }
};
