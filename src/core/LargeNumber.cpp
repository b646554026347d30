#include "core/LargeNumber.h"

#include "core/ScientificNotation.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Enough for the longest whole number below 1000 (a negative double has up to 309 digits).
constexpr size_t kBufferSize = 400;

// The joining letter between the ones and the tens word.
std::string_view JoiningLetter(int u, int t)
{
    if (u == 7 || u == 9) {
        if (t == 2 || t == 8) return "m";
        if (t >= 1 && t <= 7) return "n";
        return "";
    }
    if (u == 3 || u == 6) {
        if (t >= 2 && t <= 5) return "s";
        if (t == 8) return u == 6 ? "x" : "s";
    }
    return "";
}

// Full words for every n a finite double can reach (n = 101 for 1.79e308), built once.
constexpr int kLargestStem = 101;
struct Words {
    std::array<std::string, kLargestStem + 1> word;
    Words()
    {
        for (int n = 1; n <= kLargestStem; ++n) word[n] = LargeNumber::Stem(n) + "llion";
    }
};
const Words& AllWords()
{
    static const Words words;
    return words;
}

// x (from 0 to 1e15) with `decimals` (0 to 2) digits after the point, rounded to the nearest with halves
// away from zero, as decided on the exact binary value: the candidate from the rounded product is
// checked against the two half-way points with fma, whose single rounding keeps the sign of the difference.
char* WriteFixed(char* out, char* end, double x, int decimals)
{
    static constexpr double kScale[] = {1, 10, 100};
    const double scale = kScale[decimals];
    double units = std::round(x * scale);
    if (std::fma(x, scale, -(units - 0.5)) < 0)
        units -= 1;
    else if (std::fma(x, scale, -(units + 0.5)) >= 0)
        units += 1;
    const auto whole = static_cast<uint64_t>(units);
    const auto divisor = static_cast<uint64_t>(scale);
    out = std::to_chars(out, end, whole / divisor).ptr;
    if (decimals > 0) {
        *out++ = '.';
        uint64_t fraction = whole % divisor;
        for (uint64_t digit = divisor / 10; digit > 0; digit /= 10) {
            *out++ = static_cast<char>('0' + fraction / digit);
            fraction %= digit;
        }
    }
    return out;
}

char* Append(char* out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

} // namespace

std::string LargeNumber::Stem(int n)
{
    if (n >= 1 && n <= 9) return std::string(latin[n - 1]);
    const int u = n % 10, t = (n / 10) % 10, h = n / 100;
    std::string stem;
    if (u > 0) stem += ones[u - 1];
    stem += JoiningLetter(u, t);
    if (t > 0) stem += tens[t - 1];
    if (h > 0) stem += hundreds[h - 1];
    // "triginta" joins as "trigint-illion": a closing "a" gives way to the "i" every other stem ends with.
    if (!stem.empty() && stem.back() == 'a') {
        while (!stem.empty() && stem.back() == 'a') stem.pop_back();
        stem += 'i';
    }
    return stem;
}

std::string LargeNumber::ToString(double rawNumber)
{
    if (std::isnan(rawNumber)) return "NaN";
    if (std::isinf(rawNumber)) return rawNumber > 0 ? "Infinity" : "-Infinity";

    char buffer[kBufferSize];
    char* const end = buffer + kBufferSize;
    char* out = buffer;
    if (rawNumber < 1000) {
        const double whole = std::round(rawNumber);
        if (whole > -9e18)
            out = std::to_chars(out, end, static_cast<int64_t>(whole)).ptr; // also keeps "-0" away
        else
            out = std::to_chars(out, end, whole, std::chars_format::fixed, 0).ptr;
    } else if (rawNumber < 10000) {
        out = WriteFixed(out, end, rawNumber / 1000, 2);
        *out++ = 'K';
    } else if (rawNumber < 100000) {
        out = WriteFixed(out, end, rawNumber / 1000, 1);
        *out++ = 'K';
    } else if (rawNumber < 1000000) {
        out = WriteFixed(out, end, rawNumber / 1000, 0);
        *out++ = 'K';
    } else {
        const ScientificNotation notation = ScientificNotation::FromDouble(rawNumber);
        const int n = notation.exponent / 3 - 1;
        static constexpr double kPower[] = {1, 10, 100};
        double mantissa = kPower[notation.exponent % 3] * notation.significand;
        const double whole = std::trunc(mantissa);
        if (mantissa - whole > maxFractional) mantissa = whole + maxFractional;
        out = WriteFixed(out, end, mantissa, 2);
        *out++ = ' ';
        if (n <= kLargestStem) {
            out = Append(out, AllWords().word[n]);
        } else {
            out = Append(out, Stem(n));
            out = Append(out, "llion");
        }
    }
    return std::string(buffer, out);
}
