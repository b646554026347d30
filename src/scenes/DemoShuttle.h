#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// Glides its object from `from` to `to` and back for ever, in game time: shows that timed tasks and
// world drawing run.
class DemoShuttle : public Component {
public:
    Vec3 from{-3, 0, 0};
    Vec3 to{3, 0, 0};
    float legSeconds = 1.5f;

protected:
    void Start() override;

private:
    Task Shuttle();
};
