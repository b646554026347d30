#pragma once
#include "platform/Math.h"

// Measures of the main scene's interface, in reference pixels.
struct InterfaceLayout {
    static constexpr float kEdgeMargin = 6;
    // The top bar stays inside the 110 reference pixels the world leaves free at the top.
    static constexpr float kBarHeight = 86;
    // The world leaves the top 110 and the bottom 170 reference pixels to the interface: the bottom row's
    // buttons stand in the middle of that strip, below the transition cells.
    static constexpr float kBottomRowLift = 85;
    static constexpr Vec2 kMenuButtonSize{112, 100};
    static constexpr Vec2 kSpawnButtonSize{260, 100};
};
