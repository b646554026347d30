/*
 * Checks the range LocalDateTime keeps, from the start of 1970 to the end of 9999. Parse refuses
 * text outside it, while times beyond either end are pulled to the nearer one, so that what Format
 * writes can be parsed again.
 */
#include "core/LocalDateTime.h"

#include <gtest/gtest.h>

TEST(LocalDateTime, ReadsOnlyFourDigitYearsOfTheCalendar)
{
    struct Case {
        const char* text;
        bool reads;
    };
    // The signed years, the signed hour and the five-digit year fill the usual 19 characters, so a
    // length check alone would let them through.
    const Case cases[] = {
        {"1970-01-01 00:00:00", true},   {"9999-12-31 23:59:59", true},  {"2024-02-29 12:00:00", true},
        {"1969-12-31 19:00:00", false}, // before the first day: day numbers would go negative
        {"-001-01-01 00:00:00", false},  {"+970-01-01 00:00:00", false}, {"0000-01-01 00:00:00", false},
        {"2024-0-1-01 00:00:00", false}, {"2024-01-01 -1:00:00", false}, {"10000-01-01 00:00:0", false},
    };
    for (const Case& c : cases) EXPECT_EQ(LocalDateTime::Parse(c.text).has_value(), c.reads) << c.text;
}

TEST(LocalDateTime, TimesPastEitherEndAreHeldThereAndStillReadBack)
{
    struct Case {
        long long seconds;
        const char* text;
    };
    const Case cases[] = {
        {-1, "1970-01-01 00:00:00"},
        {-86400LL * 365 * 3000, "1970-01-01 00:00:00"},
        {LocalDateTime::kLastSecond, "9999-12-31 23:59:59"},
        {LocalDateTime::kLastSecond + 1, "9999-12-31 23:59:59"}, // year 10000 would not read back
        {LocalDateTime::kLastSecond + 86400LL * 365 * 5, "9999-12-31 23:59:59"},
    };
    for (const Case& c : cases) {
        const std::string text = LocalDateTime::Format(LocalDateTime::FromSeconds(c.seconds));
        EXPECT_EQ(text, c.text) << c.seconds;
        EXPECT_TRUE(LocalDateTime::Parse(text).has_value()) << text;
    }
    std::tm farFuture = *LocalDateTime::Parse("9999-12-31 23:59:59");
    // Raising the year in the tm bypasses FromSeconds, so Format has to hold the limit by itself.
    farFuture.tm_year += 1;
    EXPECT_EQ(LocalDateTime::Format(farFuture), "9999-12-31 23:59:59");
    EXPECT_EQ(LocalDateTime::ToSeconds(*LocalDateTime::Parse("9999-12-31 23:59:59")), LocalDateTime::kLastSecond);
}
