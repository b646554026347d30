#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// One 8-bit-per-channel colour, straight (not premultiplied) alpha.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr bool operator==(const Rgba&) const = default;
    static constexpr Rgba Clear() { return {0, 0, 0, 0}; }
    static constexpr Rgba Opaque(uint8_t r, uint8_t g, uint8_t b) { return {r, g, b, 255}; }

    // "#rrggbb", "#rrggbbaa" or "clear"; nothing for any other text.
    static std::optional<Rgba> Parse(std::string_view text);
};
