#include "app/simulation/BalanceReport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {
using Profile = GameSimulation::Profile;
constexpr double kMinute = 60, kHour = 3600, kDay = 86400;

// A run whose chapters opened at these times, with this level, income and offline cap at each.
GameSimulation::Result Played(std::vector<double> openedAt, double income = 10, double capHours = 4,
                              std::vector<int> levels = {})
{
    GameSimulation::Result result;
    MobType family = MobType::Zombie;
    for (size_t i = 0; i < openedAt.size(); ++i) {
        GameSimulation::Chapter chapter;
        chapter.family = family;
        family = static_cast<MobType>(static_cast<int>(family) + 1);
        chapter.openedAt = chapter.playedAt = openedAt[i];
        chapter.level = i < levels.size() ? levels[i] : static_cast<int>(5 * (i + 1));
        chapter.income = income;
        chapter.offlineCap = income * capHours * kHour;
        result.chapters.push_back(chapter);
    }
    // Eight openings: the last chapter took as long again as the one before it, and the last boss fell.
    result.finished = openedAt.size() == 8;
    result.seconds = openedAt.empty() ? 0 : openedAt.back();
    if (result.finished) {
        result.lastBossAt = result.seconds + (openedAt[7] - openedAt[6]);
        result.lastBossPlayed = result.lastBossAt;
        result.seconds = result.lastBossAt;
    }
    return result;
}

// Eight chapter openings: the first chapter takes `first`, each later one `growth` times the one before.
std::vector<double> Steady(double first = 13 * kMinute, double growth = 1.5, double scale = 1)
{
    std::vector<double> at;
    double took = first, t = 0;
    // The running total is stored, not the length. By default the lengths are 780, 1170 and 1755
    // s, so the openings are at 780, 1950 and 3705 s.
    for (int i = 0; i < 8; ++i, took *= growth) at.push_back(t += took * scale);
    return at;
}

struct Case {
    const char* name;
    std::vector<BalanceReport::Run> runs;
    std::string failing; // start of the one check that fails; empty: all are met
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Case;
// failures then show the case name.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class BalanceChecksTest : public ::testing::TestWithParam<Case> {};

TEST_P(BalanceChecksTest, FlagsExactlyTheTargetThatIsMissed)
{
    const auto checks = BalanceReport::Checks(GetParam().runs);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(checks.empty());
    for (const auto& check : checks) {
        // rfind with position 0 tests for a prefix. The empty string is a prefix of everything, so
        // it is ruled out first.
        const bool shouldFail = !GetParam().failing.empty() && check.what.rfind(GetParam().failing, 0) == 0;
        EXPECT_EQ(check.met, !shouldFail) << check.what << ": " << check.measured;
    }
}

// The last boss of the steady pace, and that pace stretched so the last boss falls on day `days`.
double SteadyEnd()
{
    const auto at = Steady();
    return at[7] + (at[7] - at[6]);
}
double ScaleTo(double days)
{
    return days * kDay / SteadyEnd();
}
const double kRegularScale = ScaleTo(45);

INSTANTIATE_TEST_SUITE_P(
    Targets, BalanceChecksTest,
    ::testing::Values(
        Case{
            "all_met",
            {{Profile::Active, Played(Steady())}, {Profile::Regular, Played(Steady(13 * kMinute, 1.5, kRegularScale))}},
            ""},
        Case{"first_chapter_too_quick", {{Profile::Active, Played(Steady(9 * kMinute))}}, "first chapter"},
        Case{"first_chapter_too_slow", {{Profile::Active, Played(Steady(17 * kMinute))}}, "first chapter"},
        Case{"a_chapter_grows_too_much",
             {{Profile::Active, Played({13 * kMinute, 30 * kMinute, 90 * kMinute})}},
             "no chapter takes over 2x the one before (active)"},
        // A regular player's chapter ends at a session, so an early one can look three times the one before.
        Case{"regular_session_steps_are_not_judged",
             {{Profile::Regular,
               Played({5 * kHour, 24 * kHour, 2 * kDay, 3.5 * kDay, 6 * kDay, 10 * kDay, 16 * kDay, 24 * kDay})}},
             ""},
        Case{"level_stalls",
             {{Profile::Active, Played(Steady(), 10, 4, {3, 6, 6, 9, 10, 11, 12, 13})}},
             "the level rises"},
        Case{"regular_too_slow", {{Profile::Regular, Played(Steady(13 * kMinute, 1.5, ScaleTo(61)))}}, "the regular player"},
        Case{"regular_too_quick", {{Profile::Regular, Played(Steady(13 * kMinute, 1.5, ScaleTo(29)))}}, "the regular player"},
        Case{"casual_in_time", {{Profile::Casual, Played(Steady(13 * kMinute, 1.5, ScaleTo(149)))}}, ""},
        Case{"casual_too_slow", {{Profile::Casual, Played(Steady(13 * kMinute, 1.5, ScaleTo(151)))}}, "the casual player"},
        Case{"adverts_no_quicker_than_allowed",
             {{Profile::Active, Played(Steady())}, {Profile::Adverts, Played(Steady(13 * kMinute, 1.5, 0.6))}},
             ""},
        Case{"adverts_too_quick",
             {{Profile::Active, Played(Steady())}, {Profile::Adverts, Played(Steady(13 * kMinute, 1.5, 0.55))}},
             "the advert player"},
        // The last chapter counts too: from its opening to the last boss.
        Case{"the_last_chapter_grows_too_much",
             {{Profile::Active, [] {
                   GameSimulation::Result result = Played(Steady());
                   result.lastBossAt = result.chapters.back().openedAt + 2.1 * (result.chapters[7].openedAt -
                                                                               result.chapters[6].openedAt);
                   result.lastBossPlayed = result.lastBossAt;
                   return result;
               }()}},
             "no chapter takes over 2x"},
        Case{"regular_never_arrives", {{Profile::Regular, Played({1 * kDay, 2 * kDay})}}, "the regular player"},
        Case{"offline_cap_too_small",
             {{Profile::Regular, Played(Steady(13 * kMinute, 1.5, kRegularScale), 10, 1.5)}},
             "the offline cap"},
        Case{"offline_cap_too_large",
             {{Profile::Regular, Played(Steady(13 * kMinute, 1.5, kRegularScale), 10, 9)}},
             "the offline cap"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(BalanceReportTest, ChapterSecondsCountFromTheChapterBefore)
{
    // The first length counts from zero, then 1500 - 600 = 900 and 4000 - 1500 = 2500. Whole
    // seconds are exact in a double, so plain equality works.
    EXPECT_EQ(BalanceReport::ChapterSeconds(Played({600, 1500, 4000})), (std::vector<double>{600, 900, 2500}));
    EXPECT_TRUE(BalanceReport::ChapterSeconds(Played({})).empty());
}
} // namespace
