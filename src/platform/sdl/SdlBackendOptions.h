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
    // Unset: real time in a window, exactly 1/60 s a frame offscreen (screenshots come out the
    // same on every machine).
    std::optional<double> fixedFrameSeconds;
    float dpi = 160; // offscreen, or when the display does not say
};
