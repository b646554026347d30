#pragma once
#include "platform/Component.h"

// Moves a cloud slowly sideways; past `maxX` it comes back in at `minX` (local x).
class CloudDrift : public Component {
public:
    float speed = 0.2f; // units a second
    float minX = -7;
    float maxX = 7;

protected:
    void Update() override;
};
