/*
 * Checks that the random generator repeats its sequence for a seed and keeps its numbers within
 * the limits asked for. Random is called without an object, so its state outlives a single test,
 * and the fixture seeds it again before and after each one.
 */
#include "platform/Random.h"

#include <climits>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {
class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::Seed(Random::kDefaultSeed); }
    // Keeps a seed set by one test, such as 7 or 43, from reaching whatever runs next.
    void TearDown() override { Random::Seed(Random::kDefaultSeed); }

    // Mixes the three kinds of draw, 60 numbers in all, so a replay must agree across all of them.
    static std::vector<float> Draws(std::uint32_t seed)
    {
        Random::Seed(seed);
        std::vector<float> out;
        for (int i = 0; i < 20; ++i) {
            out.push_back(static_cast<float>(Random::Range(0, 1000)));
            out.push_back(Random::Range(-3.0f, 3.0f));
            out.push_back(Random::value());
        }
        return out;
    }
};

TEST_F(RandomTest, SameSeedReplaysTheSameSequence)
{
    const auto first = Draws(42);
    const auto replay = Draws(42);
    const auto other = Draws(43);
    EXPECT_EQ(first, replay);
    EXPECT_NE(first, other);
    // Each call of Draws seeds anew, so the last seed, 43, is the current one.
    EXPECT_EQ(Random::CurrentSeed(), 43u);
}

// Recorded runs replay only while a seed keeps giving these numbers.
TEST_F(RandomTest, SequenceForASeedDoesNotDrift)
{
    Random::Seed(7);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(Random::Range(0, 100));
    EXPECT_EQ(draws, (std::vector<int>{15, 92, 21, 86, 83, 47, 87, 79}));
}

TEST_F(RandomTest, WholeNumbersStayInsideTheHalfOpenRangeAndCoverIt)
{
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int n = Random::Range(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3);
        seen.insert(n);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));

    // INT_MAX - INT_MIN does not fit in an int, so a width computed in signed arithmetic would
    // overflow here.
    for (int i = 0; i < 2000; ++i) {
        const int n = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(n, INT_MAX);
    }
}

TEST_F(RandomTest, EmptyOrReversedWholeRangeGivesItsMinimum)
{
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST_F(RandomTest, FloatsStayInsideTheClosedRangeInEitherOrder)
{
    for (int i = 0; i < 2000; ++i) {
        const float a = Random::Range(0.88f, 1.12f);
        ASSERT_GE(a, 0.88f);
        ASSERT_LE(a, 1.12f);
        const float b = Random::Range(2.0f, 0.0f);
        ASSERT_GE(b, 0.0f);
        ASSERT_LE(b, 2.0f);
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}
} // namespace
