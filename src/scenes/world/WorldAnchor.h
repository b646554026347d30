#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class GameObject;

// Keeps an interface box over a point of the world: each frame the box of `size` is centred where the
// camera shows `target`, moved by `offset` reference pixels. Its parent must be a box of the interface
// (the room's controls), so labels and bars stay on the boss and the cells on any screen.
class WorldAnchor : public Component {
public:
    Ref<GameObject> target;
    Vec2 size{100, 40};
    Vec2 offset{0, 0};

    void Place();

protected:
    void Start() override { Place(); }
    void Update() override { Place(); }
};
