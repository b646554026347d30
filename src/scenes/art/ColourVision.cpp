/*
 * Simulates a colour by decoding it to linear light, multiplying it by a 3x3 matrix and encoding
 * it again, with alpha passed through. The image overload does this pixel by pixel, and Difference
 * can then measure how far apart two pictures remain.
 */
#include "scenes/art/ColourVision.h"

#include <algorithm>
#include <cmath>

namespace {
using Matrix = float[3][3];
// Each row makes one output channel from red, green and blue. The rows sum to about 1, so greys
// stay grey.
constexpr Matrix kDeuteranopia = {
    {0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}};
constexpr Matrix kProtanopia = {
    {0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}};

// The sRGB curve: a straight line near black and a power above it. ToByte is its inverse.
float ToLinear(uint8_t value)
{
    const float c = value / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

uint8_t ToByte(float linear)
{
    // The matrices have negative entries, so results can leave 0..1. Pure red under deuteranopia
    // gives blue -0.0118, which would become -39 and wrap to 217 in a byte; the clamp makes it 0.
    const float l = std::clamp(linear, 0.0f, 1.0f);
    const float c = l <= 0.0031308f ? l * 12.92f : 1.055f * std::pow(l, 1 / 2.4f) - 0.055f;
    return static_cast<uint8_t>(std::lround(c * 255));
}
} // namespace

Rgba ColourVision::Simulate(Rgba colour, Kind kind)
{
    if (kind == Kind::Normal) return colour;
    const Matrix& m = kind == Kind::Deuteranopia ? kDeuteranopia : kProtanopia;
    const float in[3] = {ToLinear(colour.r), ToLinear(colour.g), ToLinear(colour.b)};
    float out[3];
    for (int row = 0; row < 3; ++row) out[row] = m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2];
    return {ToByte(out[0]), ToByte(out[1]), ToByte(out[2]), colour.a};
}

RgbaImage ColourVision::Simulate(const RgbaImage& image, Kind kind)
{
    RgbaImage out(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) out.Set(x, y, Simulate(image.At(x, y), kind));
    return out;
}

double ColourVision::Difference(const RgbaImage& a, const RgbaImage& b)
{
    double sum = 0;
    int drawn = 0;
    // Only the area the two pictures share from their top left corner is compared.
    const int w = std::min(a.Width(), b.Width()), h = std::min(a.Height(), b.Height());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba p = a.At(x, y), q = b.At(x, y);
            // Pixels empty in both are left out of the mean, or a wide clear margin would make any
            // two sprites look alike.
            if (p.a == 0 && q.a == 0) continue;
            ++drawn;
            // Weighting by alpha makes a clear pixel count as black whatever colour it stores.
            // Opaque white against a clear pixel differs by 255.
            const auto channel = [](uint8_t c, uint8_t alpha) { return c * (alpha / 255.0); };
            sum +=
                (std::fabs(channel(p.r, p.a) - channel(q.r, q.a)) + std::fabs(channel(p.g, p.a) - channel(q.g, q.a)) +
                 std::fabs(channel(p.b, p.a) - channel(q.b, q.a))) /
                3;
        }
    return drawn ? sum / drawn : 0;
}
