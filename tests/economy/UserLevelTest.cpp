/*
 * Tests the rule that 100 experience make one level, mostly on a bare UserLevel without any game
 * around it. AddExp is the path that validates a gain, updates total and level and raises
 * onExpAdded; UpdateLevel recomputes the level from the total and raises nothing. The cases cover
 * boundaries, huge totals, refused amounts and records whose stored level is ahead of their
 * experience.
 */
#include "core/records/UserLevel.h"
#include "economy/EconomyFixture.h"

#include <cmath>
#include <limits>

TEST(UserLevel, EveryHundredExperienceMakesALevel)
{
    struct Case {
        double experience;
        int level;
    };
    // The level is the whole number of hundreds, so 99.999 is still level 0. For 1e300 the
    // quotient does not fit an int, and the level stops at the largest int.
    for (Case c : {Case{0, 0}, Case{99.999, 0}, Case{100, 1}, Case{199.5, 1}, Case{200, 2}, Case{345.5, 3},
                   Case{1e6, 10000}, Case{1e300, std::numeric_limits<int>::max()}}) {
        UserLevel level;
        level.AddExp(c.experience);
        EXPECT_EQ(level.userLevel, c.level) << c.experience;
        EXPECT_DOUBLE_EQ(level.userExperience, c.experience);
    }
}

TEST(UserLevel, AddingRaisesTheEventEveryTimeAndKeepsTheInvariant)
{
    UserLevel level;
    int raised = 0;
    auto subscription = level.onExpAdded.Subscribe([&] { ++raised; });
    level.AddExp(99.5);
    EXPECT_EQ(level.userLevel, 0);
    level.AddExp(0.5);
    EXPECT_EQ(level.userLevel, 1);
    EXPECT_DOUBLE_EQ(std::fmod(level.userExperience, 100), 0) << "the bar restarts";
    // A gain of zero is accepted and raises the event as well, which makes three with the two
    // gains before it.
    level.AddExp(0);
    EXPECT_EQ(raised, 3);
    // 100 + 250 = 350, so the level goes from 1 to 3 with a single event.
    level.AddExp(250);
    EXPECT_EQ(level.userLevel, 3) << "a jump of two levels at once";
    EXPECT_EQ(raised, 4);
}

TEST(UserLevel, AmountsThatWouldSpoilTheTotalAreRefused)
{
    UserLevel level;
    level.AddExp(150);
    int raised = 0;
    auto subscription = level.onExpAdded.Subscribe([&] { ++raised; });
    // A NaN or infinite total could not be brought back by later gains, so such amounts must leave
    // total, level and event untouched.
    for (double bad : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()}) level.AddExp(bad);
    EXPECT_DOUBLE_EQ(level.userExperience, 150);
    EXPECT_EQ(level.userLevel, 1);
    EXPECT_EQ(raised, 0);
}

TEST(UserLevel, UpdateLevelOnlyRecomputes)
{
    UserLevel level;
    // Written directly, so the level is still stale until UpdateLevel derives 4 from 420.
    level.userExperience = 420;
    int raised = 0;
    auto subscription = level.onExpAdded.Subscribe([&] { ++raised; });
    level.UpdateLevel();
    EXPECT_EQ(level.userLevel, 4);
    EXPECT_DOUBLE_EQ(level.userExperience, 420);
    EXPECT_EQ(raised, 0);
}

// Uses the economy fixture because the save check needs a player record and storage, which the
// plain tests do without.
class UserLevelSaveTest : public EconomyTest {};

TEST_F(UserLevelSaveTest, AddingDoesNotSave)
{
    Forget();
    progress().Level.AddExp(500);
    EXPECT_FALSE(Saved());
}

// A record may carry a level its experience does not reach (an older version, a repaired record): a
// gain never takes the level back, and the experience starts from that level's floor.
TEST(UserLevel, AGainNeverLowersTheStoredLevel)
{
    struct Case {
        int storedLevel;
        double storedExperience;
        double gain;
        int level;
        double experience;
    };
    // Level 4 with 0 experience starts from its floor of 400, so a gain of 5 gives 405 and a gain
    // of 100 reaches level 5. With 250 at level 2 the total is already above the floor of 200 and
    // simply grows to 310.
    for (Case c : {Case{4, 0, 5, 4, 405}, Case{4, 0, 100, 5, 500}, Case{2, 250, 60, 3, 310}, Case{0, 0, 100, 1, 100},
                   Case{3, 399, 0, 3, 399}}) {
        UserLevel level;
        level.userLevel = c.storedLevel;
        level.userExperience = c.storedExperience;
        level.AddExp(c.gain);
        EXPECT_EQ(level.userLevel, c.level) << c.storedLevel << " + " << c.gain;
        EXPECT_DOUBLE_EQ(level.userExperience, c.experience) << c.storedLevel << " + " << c.gain;
    }
}
