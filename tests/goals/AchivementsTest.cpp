/*
 * Checks the achievement list by itself, without a scene: unlocking, claiming and the event that
 * reports a new unlock. The event is static, so the fixture subscribes before each test and
 * gathers the reported indexes in order.
 */
#include "core/records/Achivements.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
class AchivementsTest : public ::testing::Test {
protected:
    AchivementsTest()
    {
        listening = Achivements::onAchivementUnlock.Subscribe([this](int index) { announced.push_back(index); });
    }
    Achivements achivements;
    std::vector<int> announced;
    // Declared last and so destroyed first, before the list that its handler writes to.
    Subscription listening;
};

TEST_F(AchivementsTest, UnlockingAppendsOnceAndAnnouncesEachNewOne)
{
    EXPECT_TRUE(achivements.TryUnlockAchivement(2));
    EXPECT_FALSE(achivements.TryUnlockAchivement(2));
    EXPECT_FALSE(achivements.TryUnlockAchivement(0)) << "held from the start";
    EXPECT_TRUE(achivements.TryUnlockAchivement(7));
    EXPECT_EQ(announced, (std::vector<int>{2, 7}));
    EXPECT_EQ(achivements.unlockedAchivements, (std::vector<Achivement>{{0, false}, {2, false}, {7, false}}));
}

TEST_F(AchivementsTest, RewardingMarksOnlyAHeldAchievement)
{
    // Starts as true so that the check shows HaveAchivement clearing it for an achievement that is
    // not held.
    bool rewarded = true;
    EXPECT_FALSE(achivements.HaveAchivement(5, rewarded));
    EXPECT_FALSE(rewarded);

    achivements.RewardAchivement(5);
    EXPECT_EQ(achivements.unlockedAchivements.size(), 1u) << "rewarding does not unlock";

    EXPECT_TRUE(achivements.HaveAchivement(0, rewarded));
    EXPECT_FALSE(rewarded);
    achivements.RewardAchivement(0);
    EXPECT_TRUE(achivements.HaveAchivement(0, rewarded));
    EXPECT_TRUE(rewarded);
    EXPECT_TRUE(announced.empty());
}
} // namespace
