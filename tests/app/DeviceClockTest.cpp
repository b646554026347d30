/*
 * Checks a clock that adds engine seconds and manual moves to a starting time. The first test runs
 * its arithmetic through a table; the second checks that it serves LocalDateTime for as long as it
 * lives.
 */
#include "app/DeviceClock.h"
#include "core/FixedLocalTime.h"

#include <gtest/gtest.h>

namespace {
std::tm At(const char* text)
{
    auto time = LocalDateTime::Parse(text);
    // An unreadable text fails the test here but does not stop it, hence the fallback value below.
    EXPECT_TRUE(time.has_value()) << text;
    return time.value_or(std::tm{});
}
} // namespace

TEST(DeviceClock, RunsWithTheEngineClockAndMovesByWholeSeconds)
{
    struct Case {
        const char* start;
        double elapsed, moved;
        const char* now;
    };
    // The row with -3600.5 shows the rounding: 10 - 3600.5 is -3590.5 s, which lands on 09:00:09.5
    // and reads 09:00:09. Cutting the sum towards zero would give 09:00:10.
    const Case cases[] = {
        {"2026-12-25 10:00:00", 0, 0, "2026-12-25 10:00:00"},
        {"2026-12-25 10:00:00", 59.999, 0, "2026-12-25 10:00:59"}, // a second counts once it is whole
        {"2026-12-25 10:00:00", 60 * (1.0 / 60) * 60, 0, "2026-12-25 10:01:00"},
        {"2026-12-31 23:59:59", 1, 0, "2027-01-01 00:00:00"},    // into the next year
        {"2024-02-28 23:00:00", 0, 3600, "2024-02-29 00:00:00"}, // a leap day
        {"2026-03-01 00:00:30", 0, -60, "2026-02-28 23:59:30"},  // back across a month
        {"2026-12-25 10:00:00", 10, -3600.5, "2026-12-25 09:00:09"},
        {"2026-03-29 01:30:00", 0, 3600, "2026-03-29 02:30:00"}, // no zone: no summer-time gap
    };
    for (const Case& c : cases) {
        double elapsed = c.elapsed;
        DeviceClock clock(At(c.start), [&elapsed] { return elapsed; });
        clock.Move(c.moved);
        EXPECT_EQ(LocalDateTime::Format(clock.Now()), c.now) << c.start << " +" << c.elapsed << " " << c.moved;
    }
}

TEST(DeviceClock, IsTheLocalTimeTheGameReadsWhileItLives)
{
    // Declared outside the block, so it is the source in place before the clock and after it.
    FixedLocalTime fixed;
    double elapsed = 0;
    {
        DeviceClock clock(At("2026-12-25 10:00:00"), [&elapsed] { return elapsed; });
        EXPECT_EQ(LocalDateTime::NowText(), "2026-12-25 10:00:00");
        // The clock holds a reference to this variable, so the assignment alone moves it on by
        // 1:30.
        elapsed = 90;
        EXPECT_EQ(LocalDateTime::NowText(), "2026-12-25 10:01:30");
        clock.Move(-86400);
        EXPECT_EQ(LocalDateTime::NowText(), "2026-12-24 10:01:30");
        EXPECT_EQ(LocalDateTime::Now().tm_wday, 4); // a Thursday
        // tm_yday counts from 0: 24 December is the 358th day of 2026, so 357.
        EXPECT_EQ(LocalDateTime::Now().tm_yday, 357);
    }
    EXPECT_EQ(LocalDateTime::NowText(), FixedLocalTime::kText); // the source before it is back
}
