#include "core/LargeNumber.h"
#include "core/ScientificNotation.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace {

// Pairs a number with its exact text. Two decimals are rounded above a million, but the fraction
// stops at 0.99: 12345678 gives "12.35 million", while 1999999 gives "1.99 million" and not 2.00.
// With K the decimals are chosen before rounding, so 9999 becomes "10.00K" and 10000 "10.0K".
struct Case {
    double value;
    const char* text;
};

// The documented texts, the thresholds on both sides, rounding, the mantissa cap and odd inputs.
const Case kCases[] = {
    {0, "0"},
    {-0.0, "0"},
    {999.4, "999"},
    {999.5, "1000"},
    {-1234, "-1234"},
    {10, "10"},
    {10.5, "11"},
    {-10.5, "-11"},
    {-1e7, "-10000000"},
    {1000, "1.00K"},
    {1234, "1.23K"},
    {1125, "1.13K"}, // an exact binary half rounds away from zero
    {9999, "10.00K"},
    {10000, "10.0K"},
    {12345, "12.3K"},
    {99999, "100.0K"},
    {100000, "100K"},
    {123456, "123K"},
    {999999, "1000K"},
    {1000000, "1.00 million"},
    {1234567, "1.23 million"},
    {12345678, "12.35 million"},
    {999999999, "999.99 million"},
    {1999999, "1.99 million"},
    {1990000, "1.99 million"}, // a fraction of 0.99 is kept as it is
    {2000000, "2.00 million"},
    {1.5e12, "1.50 trillion"},
    {4.56e14, "456.00 trillion"},
    {1e33, "1.00 decillion"},
    {999999999.99999833, "1.00 billion"}, // its logarithm rounds up to 9: never "0.99 billion"
    {DBL_MAX, "179.77 uncentillion"},
    {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    {std::numeric_limits<double>::infinity(), "Infinity"},
    {-std::numeric_limits<double>::infinity(), "-Infinity"},
};

TEST(LargeNumber, FormatsEveryDocumentedCase)
{
    for (const Case& c : kCases) EXPECT_EQ(LargeNumber::ToString(c.value), c.text) << "value " << c.value;
}

// Below ten the text keeps two significant figures, so a small rate or strike never reads 0 or "-0".
TEST(LargeNumber, SmallValuesKeepTwoSignificantFigures)
{
    const Case cases[] = {
        {0.35, "0.35"},                                                                 // damage a second
        {-0.4, "-0.4"},                                                                 // a strike
        {1.44, "1.4"},                                                                  // coins a second
        {7.5, "7.5"},    {2.5, "2.5"},       {-2.5, "-2.5"},  {-0.3, "-0.3"}, {5, "5"}, // whole values keep no point
        {2.04, "2"},                                                                    // a zero that would trail goes
        {0.1, "0.1"},    {0.0042, "0.0042"}, {0.125, "0.13"}, // an exact binary half rounds away from zero
        {9.96, "10"},                                         // rounding up to ten
        {0.0996, "0.1"},                                      // and up to the next decade below one
        {9.94, "9.9"},   {1e-12, "0"},                        // too small to show any digit
        {-1e-12, "0"},                                        // and never "-0"
    };
    for (const Case& c : cases) EXPECT_EQ(LargeNumber::ToString(c.value), c.text) << "value " << c.value;
}

// The words after a million follow the interface's language; Russian writes them short.
TEST(LargeNumber, RussianWordsAreShortAndCoverTheRange)
{
    const std::pair<int, const char*> words[] = {
        {1, "млн"},   {2, "млрд"},  {3, "трлн"},   {4, "квадрлн"},  {5, "квинтлн"},   {6, "секстлн"},  {7, "септлн"},
        {8, "октлн"}, {9, "нонлн"}, {10, "децлн"}, {11, "ундецлн"}, {20, "вигинтлн"}, {100, "центлн"},
    };
    for (const auto& [n, word] : words) EXPECT_EQ(LargeNumber::RussianWord(n), word) << "n = " << n;

    std::set<std::string> seen;
    for (int n = 1; n <= 101; ++n) {
        const std::string word = LargeNumber::RussianWord(n);
        EXPECT_TRUE(seen.insert(word).second) << word;
        for (unsigned char c : word) EXPECT_GE(c, 0x80) << word; // no Latin letter is left behind
    }

    LargeNumber::UseLanguage(LargeNumber::Language::Russian);
    EXPECT_EQ(LargeNumber::ToString(1234567), "1.23 млн");
    EXPECT_EQ(LargeNumber::ToString(1.5e12), "1.50 трлн");
    EXPECT_EQ(LargeNumber::ToString(1234), "1.23K");
    EXPECT_EQ(LargeNumber::ToString(0.35), "0.35");
    LargeNumber::UseLanguage(LargeNumber::Language::English);
    EXPECT_EQ(LargeNumber::ToString(1234567), "1.23 million");
}

TEST(LargeNumber, NamesTheStems)
{
    // The unit changes form with the ten after it, as in 16 "sedecillion", 26 "sesvigintillion"
    // and 86 "sexoctogintillion", so the rows pick numbers where these forms differ.
    const std::pair<int, const char*> words[] = {
        {1, "million"},
        {2, "billion"},
        {9, "nonillion"},
        {10, "decillion"},
        {11, "undecillion"},
        {13, "tredecillion"},
        {16, "sedecillion"},
        {17, "septendecillion"},
        {19, "novendecillion"},
        {20, "vigintillion"},
        {23, "tresvigintillion"},
        {26, "sesvigintillion"},
        {27, "septemvigintillion"},
        {29, "novemvigintillion"},
        {30, "trigintillion"},
        {36, "sestrigintillion"},
        {39, "noventrigintillion"},
        {57, "septenquinquagintillion"},
        {66, "sesexagintillion"},
        {71, "unseptuagintillion"},
        {83, "tresoctogintillion"},
        {86, "sexoctogintillion"},
        {87, "septemoctogintillion"},
        {97, "septenonagintillion"},
        {99, "novenonagintillion"},
        {100, "centillion"},
        {101, "uncentillion"},
    };
    for (const auto& [n, word] : words) {
        EXPECT_EQ(LargeNumber::Stem(n) + "llion", word) << "n = " << n;
        // Step n stands for 10^(3n+3): n = 1 gives 2.5e6, "2.50 million", and n = 101 gives
        // 2.5e306.
        EXPECT_EQ(LargeNumber::ToString(2.5 * std::pow(10.0, 3 * n + 3)), std::string("2.50 ") + word);
    }
}

// Every thousand-step a double can reach gets its own word, and each of the three mantissa widths.
TEST(LargeNumber, CoversTheWholeRangeOfDoubles)
{
    std::set<std::string> seen;
    // Step 101 is 10^306 and the last one, since 10^309 is beyond the largest double.
    for (int n = 1; n <= 101; ++n) {
        const std::string word = LargeNumber::Stem(n) + "llion";
        EXPECT_TRUE(seen.insert(word).second) << word;
        EXPECT_EQ(word.find("al"), std::string::npos) << word; // a closing "a" never meets "llion"
        const double base = std::pow(10.0, 3 * n + 3);
        EXPECT_EQ(LargeNumber::ToString(1.25 * base), "1.25 " + word);
        EXPECT_EQ(LargeNumber::ToString(12.5 * base), "12.50 " + word);
        // 999.999 must stay "999.99" instead of carrying into 1000. At step 101 that factor would
        // overflow to infinity, so 179 is used, just under the 179.77 of DBL_MAX.
        EXPECT_EQ(LargeNumber::ToString((n < 101 ? 999.999 : 179.0) * base), (n < 101 ? "999.99 " : "179.00 ") + word);
    }
}

// Around every power of ten from a million up the mantissa neither drops below 1 nor carries into 1000.
TEST(LargeNumber, NeverShowsAMantissaOutOfRangeAroundPowersOfTen)
{
    for (int k = 6; k <= 308; ++k) {
        const double power = std::pow(10.0, k);
        // The power and its two neighbouring doubles, because a logarithm rounded the wrong way
        // there would shift the mantissa by a factor of ten.
        for (double x : {std::nextafter(power, 0.0), power, std::nextafter(power, DBL_MAX)}) {
            const std::string text = LargeNumber::ToString(x);
            if (text.back() == 'K') continue; // 999 999.99 is "1000K" by design
            // stod reads the leading number and stops at the space before the word.
            const double mantissa = std::stod(text);
            EXPECT_GE(mantissa, 1) << text;
            EXPECT_LT(mantissa, 1000) << text;
        }
    }
}

TEST(LargeNumber, IgnoresTheNumberFormatOfTheLocale)
{
    // A null argument only queries the locale. The name is copied because later setlocale calls
    // may overwrite the buffer it points to.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr && std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    // A failed EXPECT lets the test go on, so the locale is still restored at the end.
    EXPECT_EQ(LargeNumber::ToString(1234), "1.23K");
    EXPECT_EQ(LargeNumber::ToString(1234567), "1.23 million");
    std::setlocale(LC_NUMERIC, previous.c_str());
}

TEST(ScientificNotation, SplitsWithAPowerOfOneTenth)
{
    const ScientificNotation million = ScientificNotation::FromDouble(1000000);
    EXPECT_EQ(million.exponent, 6);
    // 0.1 has no exact double, so its sixth power times a million lands just above 1. Dividing by
    // 10^6 would give exactly 1 and fail this comparison.
    EXPECT_EQ(million.significand, 1.0000000000000004);

    const ScientificNotation large = ScientificNotation::FromDouble(4.56e14);
    EXPECT_EQ(large.exponent, 14);
    EXPECT_NEAR(large.significand, 4.56, 1e-12);

    // The logarithm rounds up to 9 and 0.1^9 times the number is 0.9999999999999983.
    EXPECT_EQ(ScientificNotation::FromDouble(999999999.99999833), (ScientificNotation{9, 1.0}));

    EXPECT_EQ(ScientificNotation::FromDouble(DBL_MAX).exponent, 308);
    // A number below 1 keeps exponent 0 and is its own significand, instead of becoming 5 with
    // exponent -1.
    EXPECT_EQ(ScientificNotation::FromDouble(0.5), (ScientificNotation{0, 0.5}));
}

} // namespace
