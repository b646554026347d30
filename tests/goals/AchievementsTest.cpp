/*
 * Checks the list of unlocked achievements: which calls add an entry, which mark it as rewarded,
 * and what the static unlock event announces. The fixture records the announced indexes, so a test
 * can compare the saved list with what a listener heard.
 */
#include "core/records/Achievements.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
class AchievementsTest : public ::testing::Test {
protected:
    AchievementsTest()
    {
        // The handler writes to announced; listening is declared after it and is therefore
        // destroyed before it.
        listening = Achievements::onAchievementUnlock.Subscribe([this](int index) { announced.push_back(index); });
    }
    Achievements achievements;
    std::vector<int> announced;
    Subscription listening;
};

TEST_F(AchievementsTest, UnlockingAppendsOnceAndAnnouncesEachNewOne)
{
    EXPECT_TRUE(achievements.TryUnlockAchievement(2));
    EXPECT_FALSE(achievements.TryUnlockAchievement(2));
    EXPECT_FALSE(achievements.TryUnlockAchievement(0)) << "held from the start";
    EXPECT_TRUE(achievements.TryUnlockAchievement(7));
    EXPECT_EQ(announced, (std::vector<int>{2, 7}));
    EXPECT_EQ(achievements.unlockedAchievements, (std::vector<Achievement>{{0, false}, {2, false}, {7, false}}));
}

TEST_F(AchievementsTest, RewardingMarksOnlyAHeldAchievement)
{
    // Starts as true to prove that asking for an achievement that is not held sets the flag to
    // false.
    bool rewarded = true;
    EXPECT_FALSE(achievements.HaveAchievement(5, rewarded));
    EXPECT_FALSE(rewarded);

    achievements.RewardAchievement(5);
    EXPECT_EQ(achievements.unlockedAchievements.size(), 1u) << "rewarding does not unlock";

    EXPECT_TRUE(achievements.HaveAchievement(0, rewarded));
    EXPECT_FALSE(rewarded);
    achievements.RewardAchievement(0);
    EXPECT_TRUE(achievements.HaveAchievement(0, rewarded));
    EXPECT_TRUE(rewarded);
    EXPECT_TRUE(announced.empty());
}
} // namespace
