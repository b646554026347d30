#pragma once
#include "platform/Math.h"

#include <vector>

class Engine;

struct PointerEvent {
    enum class Kind { Move, Down, Up };
    Kind kind = Kind::Move;
    Vec2 position; // screen pixels, origin top-left, y down
};

// The keys the game listens to (a desktop's stand-in for gestures).
enum class KeyCode { LeftArrow, RightArrow };

struct FrameEvents {
    std::vector<PointerEvent> pointer;
    std::vector<KeyCode> keysDown;  // presses, not auto-repeats
    std::vector<bool> pauseChanges; // true = the app lost focus / was paused
    bool quit = false;
};

struct ScreenInfo {
    int width = 540;
    int height = 960;
    float dpi = 160;
    Rect safeArea{0, 0, 540, 960};
};

// What a backend gives the main loop: events, the frame's real duration, drawing and the screen.
class IPlatformBackend {
public:
    virtual ~IPlatformBackend() = default;
    virtual void PollEvents(FrameEvents& events) = 0;
    // Real seconds that passed since the previous frame.
    virtual double FrameSeconds() = 0;
    virtual void Present(Engine& engine) = 0;
    virtual ScreenInfo Screen() const = 0;
    // True when FrameSeconds is a fixed step rather than the computer's time: the loop then waits for
    // work it handed to other threads before each frame (AwaitedWork), so a run does not depend on load.
    virtual bool ClockIsSimulated() const { return false; }
};
