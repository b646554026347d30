#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <functional>

class GameObject;

// A step panel's arrow: every frame it stands just above its target, an interface object (the centre
// of its top edge) or a world object (where the camera shows it), so it follows the camera's glide.
class TutorialPointer : public Component {
public:
    Ref<GameObject> target;
    // Reference pixels between the target's point and the arrow's tip.
    float gap = 4;
    // Resolves the target late, for objects built after the tutorial (set by the scene).
    std::function<GameObject*()> findTarget;

    // The target's point in screen pixels; false when there is none to point at.
    bool TargetScreenPoint(Vec2& point) const;

protected:
    void Update() override;
};
