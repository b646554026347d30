/*
 * Replays a player's day against the rewarded advert limiter, with times passed in as seconds, so
 * no clock has to be set. The table test carries one record through the steps of a case: a step is
 * checked first and counted afterwards if it is paid, so its expected status reflects the payments
 * before it. Two plain tests cover separate counts per offer and the wait text on the button.
 */
#include "economy/RewardedAdvertLimit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {
constexpr long long kMinute = 60, kHour = 3600, kDay = 24 * kHour;
// A Monday, 09:00 local time.
constexpr long long kMorning = 20000 * kDay + 9 * kHour;

// One step of a player's day: at `at`, the advert is paid (`pay`) or only looked at; the status it
// then has before paying.
struct Step {
    long long at;
    bool pay;
    bool ready;
    int secondsLeft;
    int paidToday;
    // Defaults to false, so the rows at the cap are the ones that spell it out.
    bool capReached = false;
};

struct LimitCase {
    const char* name;
    // Cooldown in seconds, then the daily cap: {300, 6} leaves 299 seconds one second after a
    // payment.
    RewardedAdvertLimit::Rule rule;
    std::vector<Step> steps;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes.
void PrintTo(const LimitCase& c, std::ostream* out)
{
    *out << c.name;
}

// In the clock case the step two days back pays nothing, yet 300 seconds later the wait is 0, so
// the look itself has to restart the cooldown in the record.
const LimitCase kCases[] = {
    {"TheCooldownRunsFromEachPaidAdvert",
     {300, 6},
     {{kMorning, true, true, 0, 0},
      {kMorning + 1, false, false, 299, 1},
      {kMorning + 299, false, false, 1, 1},
      {kMorning + 300, true, true, 0, 1},
      {kMorning + 301, false, false, 299, 2}}},
    {"TheDailyCapHoldsUntilTheNextLocalDay",
     {240, 2},
     {{kMorning, true, true, 0, 0},
      {kMorning + 4 * kMinute, true, true, 0, 1},
      {kMorning + 10 * kMinute, false, false, 0, 2, true},
      {kMorning + 14 * kHour, false, false, 0, 2, true}, // 23:00, still the same day
      {kMorning + 15 * kHour, true, true, 0, 0}}},       // 00:00 the next day
    // A clock set back must not open the advert at once nor give a fresh day's cap.
    {"AClockSetBackStartsTheCooldownAgainAndKeepsTheDaysCount",
     {300, 2},
     {{kMorning, true, true, 0, 0},
      {kMorning + 5 * kMinute, true, true, 0, 1},
      {kMorning - 2 * kDay, false, false, 300, 2, true},
      {kMorning - 2 * kDay + 300, false, false, 0, 2, true}}},
};

class RewardedAdvertLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(RewardedAdvertLimitTest, CooldownAndDailyCap)
{
    const LimitCase& c = GetParam();
    const RewardedAdvertLimit limit("Coins", c.rule);
    RewardedAdverts record;
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        const RewardedAdvertLimit::Status status = limit.Check(record, step.at);
        EXPECT_EQ(status.ready, step.ready) << "step " << i;
        EXPECT_EQ(status.secondsLeft, step.secondsLeft) << "step " << i;
        EXPECT_EQ(status.paidToday, step.paidToday) << "step " << i;
        EXPECT_EQ(status.capReached, step.capReached) << "step " << i;
        if (step.pay) limit.Count(record, step.at);
    }
}

// The name becomes part of the test's name, so it must be unique and hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Days, RewardedAdvertLimitTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RewardedAdvertLimit, EachOfferKeepsItsOwnCountInTheRecord)
{
    const RewardedAdvertLimit coins("Coins", {300, 1});
    const RewardedAdvertLimit boss("BossDamage", {300, 1});
    RewardedAdverts record;
    coins.Count(record, kMorning);
    // An hour is well past the 300 second cooldown, so it is the cap of 1 that refuses.
    EXPECT_FALSE(coins.Check(record, kMorning + kHour).ready);
    EXPECT_TRUE(boss.Check(record, kMorning).ready);
    // Looking at the boss offer must not add an entry for it.
    ASSERT_EQ(record.Uses.size(), 1u);
    EXPECT_EQ(record.Uses[0].offer, "Coins");
}

TEST(RewardedAdvertLimit, TheButtonShowsTheCooldownOrTomorrow)
{
    EXPECT_EQ(RewardedAdvertLimit::WaitText({true, 0, 1, false}, "Tomorrow"), "");
    // 299 seconds is 4 * 60 + 59; the seconds are padded to two digits, and a reached cap wins
    // over the 120 seconds left below.
    EXPECT_EQ(RewardedAdvertLimit::WaitText({false, 299, 1, false}, "Tomorrow"), "4:59");
    EXPECT_EQ(RewardedAdvertLimit::WaitText({false, 9, 1, false}, "Tomorrow"), "0:09");
    EXPECT_EQ(RewardedAdvertLimit::WaitText({false, 120, 6, true}, "Tomorrow"), "Tomorrow");
}
} // namespace
