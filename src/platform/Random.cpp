#include "platform/Random.h"

#include <cmath>

namespace {
struct State {
    std::mt19937 engine{Random::kDefaultSeed};
    std::uint32_t seed = Random::kDefaultSeed;
};

State& Current()
{
    static State state;
    return state;
}
} // namespace

void Random::Seed(std::uint32_t seed)
{
    Current().engine.seed(seed);
    Current().seed = seed;
}

std::uint32_t Random::SeedFromEntropy()
{
    std::random_device device;
    const std::uint32_t seed = device();
    Seed(seed);
    return seed;
}

std::uint32_t Random::CurrentSeed()
{
    return Current().seed;
}

std::mt19937& Random::Engine()
{
    return Current().engine;
}

// Rejection sampling: plain modulo would favour the low values of large ranges.
std::uint32_t Random::UniformBelow(std::uint32_t bound)
{
    const std::uint32_t limit = UINT32_MAX - (UINT32_MAX % bound + 1) % bound;
    std::uint32_t draw;
    do {
        draw = static_cast<std::uint32_t>(Engine()());
    } while (draw > limit);
    return draw % bound;
}

int Random::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + UniformBelow(span));
}

float Random::value()
{
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 lets 1 itself come up.
    const std::uint32_t bits = static_cast<std::uint32_t>(Engine()()) >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float min, float max)
{
    // lerp hits both ends exactly, which min + (max - min) * t does not always do.
    return std::lerp(min, max, value());
}
