#pragma once
#include "platform/Math.h"

#include <SDL.h>

#include <cmath>

// Engine colours as SDL bytes.
struct SdlColor {
    static Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); }
    static SDL_Color Of(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
    static Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
    // Edges rounded separately, so neighbouring tiles share an edge and never leave a seam.
    static SDL_Rect Snap(float x, float y, float w, float h)
    {
        int x0 = static_cast<int>(std::lround(x)), y0 = static_cast<int>(std::lround(y));
        int x1 = static_cast<int>(std::lround(x + w)), y1 = static_cast<int>(std::lround(y + h));
        return {x0, y0, x1 - x0, y1 - y0};
    }
    static SDL_Rect Snap(const Rect& r) { return Snap(r.x, r.y, r.w, r.h); }
};
