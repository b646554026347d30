#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class GameObject;

// Keeps an interface box over a point of the world: the box's centre stands where the main camera shows
// `target`'s position plus `worldOffset`, however the view is fitted to the screen.
class WorldAnchor : public Component {
public:
    Ref<GameObject> target;
    Vec3 worldOffset;

    void Place();

protected:
    void Start() override { Place(); }
    void Update() override { Place(); }
};
