#pragma once
#include <cstdint>
#include <random>

// The game's one source of randomness. Seeded once (from --seed, or a fixed value in tests) so that a
// run can be replayed exactly. The mapping from engine output to ranges is our own, not the standard
// distributions, so a seed gives the same numbers with every standard library.
class Random {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    static void Seed(std::uint32_t seed);
    // Seeds from the system's entropy source and returns the seed, so a run can be logged and replayed.
    static std::uint32_t SeedFromEntropy();
    static std::uint32_t CurrentSeed();

    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A number in [min, max], both ends included; the bounds may come in either order.
    static float Range(float min, float max);
    // A number in [0, 1].
    static float value();

    static std::mt19937& Engine();

private:
    static std::uint32_t UniformBelow(std::uint32_t bound);
};
