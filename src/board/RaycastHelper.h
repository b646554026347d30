#pragma once
#include "platform/Component.h"

// Lets buttons and animation events reach the board input switch.
class RaycastHelper : public Component {
public:
    void EnableRaycast();
    void DisableRaycast();
};
