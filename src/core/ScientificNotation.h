#pragma once
#include <cstdint>

// A number split into a decimal exponent and a significand, for numbers of one million and more.
struct ScientificNotation {
    uint16_t exponent = 0;
    double significand = 0;

    // The significand is 0.1 to the exponent times x (a power of 0.1, not a division, so that the
    // mantissa rounds as players have always seen it: 1e6 gives 1.0000000000000004). The significand
    // always lies in [1, 10): where the logarithm of a number just below a power of ten rounds up to that
    // power (the largest double below 1e9 gives exactly 9), the significand is 1, not 0.99999...
    // Values below 1, and NaN or infinity, give exponent 0 and the value itself as significand.
    static ScientificNotation FromDouble(double rawNumber);

    bool operator==(const ScientificNotation&) const = default;
};
