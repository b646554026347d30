#pragma once
#include "board/BoardCover.h"
#include "platform/Component.h"

// Lets buttons and animation events hold the board still: its cover lies over the board from
// DisableRaycast until EnableRaycast or until the helper goes.
class RaycastHelper : public Component {
public:
    void EnableRaycast();
    void DisableRaycast();

private:
    BoardCover cover_;
};
