#pragma once
#include "platform/Math.h"

#include <string>

class DisplayIncome;
class GameObject;

// One floating "+N" indicator with its icon: a box of `size` centred in its parent, invisible until
// enabled; "Enable" lifts it and fades it out over the indicator's showSeconds.
class DisplayIncomeTemplate {
public:
    static constexpr float kRise = 40; // reference pixels

    static DisplayIncome& Build(GameObject& parent, const std::string& name, Vec2 size = {120, 32});
};
