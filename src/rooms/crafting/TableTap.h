#pragma once
#include "platform/Component.h"
#include "platform/Event.h"

// Presses and taps on this object's hit area, the way the crafting table's 3D buttons and slots take
// them while taps on scene objects are allowed: onPress when a press lands on it, onTap when a press
// that began on it is released over it. "On it" means it is the nearest hit under the pointer.
class TableTap : public Component {
public:
    static constexpr float kMaxDistance = 100;

    Event<> onPress;
    Event<> onTap;

    // Whether this object is the nearest hit under the pointer now.
    bool UnderPointer() const;

protected:
    void Update() override;

private:
    bool pressed_ = false;
};
