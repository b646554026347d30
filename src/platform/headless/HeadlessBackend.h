#pragma once
#include "platform/Backend.h"

#include <deque>
#include <functional>

// The main loop without a window: a simulated clock of exactly 1/60 s a frame, which waits for the
// answers of other threads before each step, and scripted pointer and key input delivered on the next frame.
class HeadlessBackend : public IPlatformBackend {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    void PollEvents(FrameEvents& events) override;
    double FrameSeconds() override { return frameSeconds; }
    void Present(Engine& engine) override
    {
        if (onPresent) onPresent(engine);
    }
    ScreenInfo Screen() const override { return screen; }
    bool ClockIsSimulated() const override { return true; }

    void QueuePointer(PointerEvent::Kind kind, Vec2 position) { queued_.push_back({kind, position}); }
    void Press(Vec2 p) { QueuePointer(PointerEvent::Kind::Down, p); }
    void Release(Vec2 p) { QueuePointer(PointerEvent::Kind::Up, p); }
    void Move(Vec2 p) { QueuePointer(PointerEvent::Kind::Move, p); }
    void QueueKey(KeyCode key) { keys_.push_back(key); }
    void QueuePause(bool paused) { pauses_.push_back(paused); }
    void QueueQuit() { quit_ = true; }

    ScreenInfo screen;
    double frameSeconds = kFrameSeconds;
    std::function<void(Engine&)> onPresent;

private:
    std::deque<PointerEvent> queued_;
    std::deque<KeyCode> keys_;
    std::deque<bool> pauses_;
    bool quit_ = false;
};
