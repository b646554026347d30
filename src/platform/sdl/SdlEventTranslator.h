#pragma once
#include "platform/Backend.h"

#include <SDL.h>

#include <optional>

// Turns SDL events into the engine's frame events: the left mouse button and the first finger as
// the pointer (in drawable pixels), the arrow keys, focus and minimising as pause changes, and quit.
class SdlEventTranslator {
public:
    // Window coordinates to drawable pixels (they differ on high-density screens).
    void SetPointerScale(float sx, float sy)
    {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    // Fingers report positions from 0 to 1 across the window.
    void SetDrawableSize(int width, int height)
    {
        drawableW_ = width;
        drawableH_ = height;
    }
    void Translate(const SDL_Event& event, FrameEvents& out);
    bool Paused() const { return paused_; }

private:
    void Pointer(FrameEvents& out, PointerEvent::Kind kind, Vec2 position);
    void Pause(FrameEvents& out, bool paused);

    float scaleX_ = 1, scaleY_ = 1;
    int drawableW_ = 540, drawableH_ = 960;
    bool paused_ = false;
    std::optional<SDL_FingerID> finger_;
};
