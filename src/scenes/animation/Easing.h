#pragma once
#include "platform/Math.h"

#include <cmath>
#include <numbers>

// Shapes of motion shared by the world's clips and glides.
namespace Easing {
inline constexpr float kTau = 2 * std::numbers::pi_v<float>;

// 3t^2 - 2t^3 over 0..1, clamped.
inline float Smooth(float t)
{
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

// Overshoots a little past 1 before settling: a pop.
inline float OutBack(float t)
{
    t = Clamp01(t);
    constexpr float c = 1.9f;
    const float u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}

// One sine wave every `period`, shifted by `phase` periods.
inline float Wave(float t, float period, float phase = 0)
{
    return std::sin(kTau * (t / period + phase));
}

// Frame-rate independent approach of `target`: after `1 / rate` seconds about two thirds of the way.
inline float Approach(float current, float target, float rate, float dt)
{
    return current + (target - current) * (1 - std::exp(-rate * dt));
}
} // namespace Easing
