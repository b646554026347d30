#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// The world content of one room. The game manager parks every room while it builds the scene and puts
// them back once it is ready.
class RoomController : public Component {
public:
    // A parking position (configuration).
    Vec3 RandomPos;
    // Where the room stood when the scene was made.
    Vec3 EndPos;

    void MoveToEndPos();
    void MoveToRandomPos();

protected:
    void Awake() override;
};
