#include "core/ScientificNotation.h"

#include <array>
#include <cmath>

namespace {
// 0.1 to the power e, exactly as std::pow gives it, for every exponent a finite double can have.
constexpr int kPowers = 309;
const std::array<double, kPowers>& TenthPowers()
{
    static const std::array<double, kPowers> powers = [] {
        std::array<double, kPowers> table{};
        for (int e = 0; e < kPowers; ++e) table[e] = std::pow(0.1, e);
        return table;
    }();
    return powers;
}
} // namespace

ScientificNotation ScientificNotation::FromDouble(double rawNumber)
{
    if (!std::isfinite(rawNumber) || rawNumber < 1) return {0, rawNumber};
    const auto& tenths = TenthPowers();
    int exponent = static_cast<int>(std::trunc(std::log10(rawNumber)));
    double significand = tenths[exponent] * rawNumber;
    if (significand >= 10 && exponent + 1 < kPowers) {
        ++exponent;
        significand = tenths[exponent] * rawNumber;
    }
    // The logarithm rounded up to a whole power of ten: the number is that power, to within rounding.
    if (significand < 1) significand = 1;
    return {static_cast<uint16_t>(exponent), significand};
}
