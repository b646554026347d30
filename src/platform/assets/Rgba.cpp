/*
 * Turns colour text into four channel bytes, two hex digits at a time.
 */
#include "platform/assets/Rgba.h"

namespace {
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

std::optional<Rgba> Rgba::Parse(std::string_view text)
{
    if (text == "clear") return Clear();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 255, so "#6abe30" gives 106, 190, 48, 255.
    uint8_t channels[4] = {0, 0, 0, 255};
    // The length check leaves an even number of digits, so i + 1 stays in range.
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[c] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Rgba{channels[0], channels[1], channels[2], channels[3]};
}
