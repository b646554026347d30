#pragma once
#include "platform/Component.h"

// Gives its animator a speed between 0.88 and 1.12, so that identical idle animations drift apart.
class AsyncAnimationHelper : public Component {
public:
    static constexpr float kMinSpeed = 0.88f;
    static constexpr float kMaxSpeed = 1.12f;

protected:
    void Awake() override;
};
