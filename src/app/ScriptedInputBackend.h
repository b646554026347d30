#pragma once
#include "platform/Backend.h"

#include <vector>

// Wraps a backend and adds pointer events of the runner's own, delivered with the next frame after
// whatever the wrapped backend reports; everything else goes to the wrapped backend.
class ScriptedInputBackend : public IPlatformBackend {
public:
    explicit ScriptedInputBackend(IPlatformBackend& inner) : inner_(inner) {}

    void Queue(PointerEvent event) { queued_.push_back(event); }

    void PollEvents(FrameEvents& events) override;
    double FrameSeconds() override { return inner_.FrameSeconds(); }
    void Present(Engine& engine) override { inner_.Present(engine); }
    ScreenInfo Screen() const override { return inner_.Screen(); }
    bool ClockIsSimulated() const override { return inner_.ClockIsSimulated(); }

private:
    IPlatformBackend& inner_;
    std::vector<PointerEvent> queued_;
};
