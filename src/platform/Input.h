#pragma once
#include "platform/Backend.h"
#include "platform/Math.h"

#include <vector>

// Pointer state of the current frame, after the interface took its share.
struct InputState {
    Vec2 position;
    bool held = false;
    bool downThisFrame = false; // seen by the world: false when the press went to the interface
    bool upThisFrame = false;
    bool rawDownThisFrame = false;
    bool pressOverInterface = false;
    std::vector<KeyCode> keysDown; // this frame
};

// Static reads for game logic (primary button only; index 0).
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    // Screen pixels, origin top-left, y down.
    static Vec3 mousePosition();
    static bool IsPointerOverInterface();
    // The key went down this frame.
    static bool GetKeyDown(KeyCode key);
};
