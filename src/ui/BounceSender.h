#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class BounceReceiver;

// Once in the scene: a press and release over the same pressable world object bounces it.
class BounceSender : public Component {
public:
    static constexpr float kMaxDistance = 100;

protected:
    void Update() override;

private:
    Ref<BounceReceiver> pressed_;
};
