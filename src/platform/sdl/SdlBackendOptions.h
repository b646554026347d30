#pragma once
#include "platform/sdl/FontLocator.h"

#include <filesystem>
#include <optional>
#include <vector>

struct SdlBackendOptions {
    std::vector<std::filesystem::path> fontDirectories = FontLocator::DefaultDirectories();
    bool askFontConfig = true;
    bool vsync = true;  // window only
    int targetFps = 60; // window only: faster frames wait; 0 = no limit
    // Window only: with no input for idleAfterSeconds the window runs at idleFps, and hidden or
    // minimised at hiddenFps without drawing; any input wakes it at once. The game's clock runs on
    // real time either way.
    double idleAfterSeconds = 3;
    int idleFps = 10;
    int hiddenFps = 4;
    // Only what changed since the last drawn frame is drawn again; a frame that would draw exactly the
    // picture on screen, with no input since the last one, is neither drawn nor presented (the frame's
    // logic runs as ever). Off: every frame is drawn whole.
    bool drawOnlyChanges = true;
    // Unset: real time in a window, exactly 1/60 s a frame offscreen (screenshots come out the
    // same on every machine).
    std::optional<double> fixedFrameSeconds;
    float dpi = 160; // offscreen, or when the display does not say
};
