#pragma once
#include "platform/Math.h"

#include <optional>

// Pixels cut off each edge of the screen, to try the interface on a notched phone.
struct SafeAreaInset {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SafeAreaInset&) const = default;

    // The safe area left on a screen of this size; nullopt when the insets leave nothing.
    std::optional<Rect> On(int width, int height) const
    {
        int w = width - left - right;
        int h = height - top - bottom;
        if (w <= 0 || h <= 0) return std::nullopt;
        return Rect{static_cast<float>(left), static_cast<float>(top), static_cast<float>(w), static_cast<float>(h)};
    }
};
