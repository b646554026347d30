/*
 * Compares the project's number formatting and parsing with std::to_chars and std::from_chars. Two
 * helpers turn a double into its shortest text, one through each implementation, and a shared
 * sample list feeds both the text comparison and the round trip. Fixed precision, a short buffer
 * and a table of awkward inputs are tested apart. The standard library serves as the reference, so
 * few expected texts are written out.
 */
#include "platform/FloatChars.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

// The fallback must write and read exactly what the standard library does, or saved records written
// by one build would read differently in the other.
namespace {
std::string StdShortest(double v)
{
    char buffer[64];
    // to_chars writes no terminating zero, so the string is built from the range up to the
    // returned pointer.
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
}

std::string OurShortest(double v)
{
    char buffer[64];
    auto [end, ec] = FloatChars::ToShortest(buffer, buffer + sizeof buffer, v);
    EXPECT_EQ(ec, std::errc());
    return std::string(buffer, end);
}

// Mixes hand-picked edges with random values. The edges include both zeros, the smallest subnormal
// 5e-324, both infinities and 9007199254740993, which is 2^53 + 1 and is stored as
// 9007199254740992.
std::vector<double> Samples()
{
    std::vector<double> values{0.0,
                               -0.0,
                               1.0,
                               -1.0,
                               0.1,
                               0.001,
                               1e-4,
                               100.0,
                               123456,
                               1e15,
                               1e16,
                               1e20,
                               1e21,
                               1.5e-7,
                               0.3,
                               2.0 / 3.0,
                               1e300,
                               5e-324,
                               1e308,
                               9007199254740993.0,
                               12.5,
                               1234567890123.25,
                               std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()};
    // A fixed seed gives the same bit patterns on each run, so a failure can be repeated.
    std::mt19937_64 bits(20270104);
    for (int i = 0; i < 2000; ++i) {
        std::uint64_t raw = bits();
        double v;
        // Random bits spread over all exponents, which a uniform range would not do. memcpy
        // reinterprets them without breaking the aliasing rules.
        std::memcpy(&v, &raw, sizeof v);
        // Drops NaN, which never equals itself and would fail the round trip, along with random
        // infinities, which the list above already holds.
        if (std::isfinite(v)) values.push_back(v);
    }
    std::uniform_real_distribution<double> plain(-1e6, 1e6);
    for (int i = 0; i < 2000; ++i) values.push_back(plain(bits));
    // Rounding and dividing by 100 gives values with at most two decimals, whose shortest text is
    // short.
    for (int i = 0; i < 200; ++i) values.push_back(std::round(plain(bits)) / 100);
    return values;
}
} // namespace

TEST(FloatCharsTest, ShortestTextMatchesTheStandardLibrary)
{
    for (double v : Samples()) EXPECT_EQ(OurShortest(v), StdShortest(v)) << "bits of " << StdShortest(v);
}

TEST(FloatCharsTest, ShortestFloatTextMatchesTheStandardLibrary)
{
    std::mt19937 bits(7);
    std::uniform_real_distribution<float> range(-1e4f, 1e4f);
    // v must stay a float: std::to_chars gives 0.1 for 0.1f, but widened to double it would give
    // 0.10000000149011612. 16777217 is 2^24 + 1, which a float stores as 16777216.
    for (float v : {0.1f, 1.0f, 3.5f, 1e-8f, 16777217.0f, range(bits), range(bits), range(bits)}) {
        char ours[32], theirs[32];
        std::string a(ours, FloatChars::ToShortest(ours, ours + sizeof ours, v).ptr);
        std::string b(theirs, std::to_chars(theirs, theirs + sizeof theirs, v).ptr);
        EXPECT_EQ(a, b);
    }
}

TEST(FloatCharsTest, FixedPrecisionMatchesTheStandardLibrary)
{
    // 2.5 and 3.5 are exact ties at precision 0 and round to the even digit, giving 2 and 4.
    for (double v : {0.0, 2.5, 3.5, -7.25, 1e21, 123.456, 0.0049}) {
        for (int precision : {0, 1, 3}) {
            char ours[400], theirs[400];
            std::string a(ours, FloatChars::ToFixed(ours, ours + sizeof ours, v, precision).ptr);
            std::string b(theirs,
                          std::to_chars(theirs, theirs + sizeof theirs, v, std::chars_format::fixed, precision).ptr);
            EXPECT_EQ(a, b) << v << " at " << precision;
        }
    }
}

TEST(FloatCharsTest, TooSmallABufferIsReported)
{
    char buffer[3];
    // 123.25 needs six characters and the buffer has three.
    EXPECT_EQ(FloatChars::ToShortest(buffer, buffer + sizeof buffer, 123.25).ec, std::errc::value_too_large);
}

TEST(FloatCharsTest, EveryShortestTextReadsBackExactly)
{
    for (double v : Samples()) {
        const std::string text = OurShortest(v);
        double back = 0;
        auto [end, ec] = FloatChars::Parse(text.data(), text.data() + text.size(), back);
        // Stops at the first text that fails to parse, since back would then hold no result worth
        // comparing.
        ASSERT_EQ(ec, std::errc()) << text;
        EXPECT_EQ(end, text.data() + text.size()) << text;
        // Needed beside the value check because -0.0 == 0.0 holds, so a lost sign would go
        // unnoticed.
        EXPECT_EQ(std::signbit(back), std::signbit(v)) << text;
        EXPECT_EQ(back, v) << text;
    }
}

struct ParseCase {
    const char* text;
    std::chars_format format;
};

class FloatCharsParseTest : public ::testing::TestWithParam<ParseCase> {};

// Accepted length, error and value all as the standard library's.
TEST_P(FloatCharsParseTest, ReadsAsTheStandardLibrary)
{
    const ParseCase c = GetParam();
    const char* last = c.text + std::strlen(c.text);
    // Both start at the same odd value: std::from_chars leaves its output alone on an error, so
    // equal results also show that the fallback does not write on failure.
    double ours = -42, theirs = -42;
    auto a = FloatChars::Parse(c.text, last, ours, c.format);
    auto b = std::from_chars(c.text, last, theirs, c.format);
    // Compares how many characters were taken. Reading 1e5 as fixed stops after the 1, and 1e as
    // general also takes just the 1, because the exponent has no digits.
    EXPECT_EQ(a.ptr - c.text, b.ptr - c.text);
    EXPECT_EQ(a.ec, b.ec);
    // NaN compares unequal to itself, so it needs a check of its own.
    if (std::isnan(theirs)) {
        EXPECT_TRUE(std::isnan(ours));
    } else {
        EXPECT_EQ(ours, theirs);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FloatCharsParseTest,
    ::testing::Values(ParseCase{"1.5", std::chars_format::general}, ParseCase{"-0.25x", std::chars_format::general},
                      ParseCase{"1e5", std::chars_format::general}, ParseCase{"1e5", std::chars_format::fixed},
                      ParseCase{"1e", std::chars_format::general}, ParseCase{"1e+", std::chars_format::general},
                      ParseCase{".5", std::chars_format::general}, ParseCase{"5.", std::chars_format::general},
                      ParseCase{".", std::chars_format::general}, ParseCase{"+1", std::chars_format::general},
                      ParseCase{" 1", std::chars_format::general}, ParseCase{"-", std::chars_format::general},
                      ParseCase{"", std::chars_format::general}, ParseCase{"inf", std::chars_format::general},
                      ParseCase{"-Infinity", std::chars_format::general}, ParseCase{"nan", std::chars_format::general},
                      ParseCase{"1e999", std::chars_format::general}, ParseCase{"0x10", std::chars_format::general},
                      ParseCase{"2.5E-3", std::chars_format::scientific},
                      ParseCase{"2.5", std::chars_format::scientific}, ParseCase{"12.75", std::chars_format::fixed},
                      ParseCase{"0.1000000000000000055511151231257827", std::chars_format::general}));
