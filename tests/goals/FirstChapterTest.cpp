#include "goals/AchievementElement.h"
#include "goals/AchievementsListener.h"
#include "goals/GoalsFixture.h"
#include "platform/GameObject.h"

#include <gtest/gtest.h>

namespace {
// The first chapter's achievement comes with the first slime the spawn button buys, heard from the board's
// events, and with nothing else the board does.
class FirstChapterTest : public GoalsTest {
protected:
    FirstChapterTest() { GameObject::Create("AchivementsListener").AddComponent<AchievementsListener>(); }
    static bool Unlocked()
    {
        bool rewarded = false;
        return progress().Achievements.HaveAchievement(AchievementsConsts::FIRST_CHAPTER_OPEN, rewarded);
    }
};

TEST_F(FirstChapterTest, TheFirstSlimeBoughtOpensIt)
{
    ASSERT_NO_FATAL_FAILURE(Start(BoardPlayer({"", ""})));
    ASSERT_FALSE(Unlocked());

    g().Click("SpawnButton");

    EXPECT_EQ(Cell("mob:SlimeFirst").RecordMobId(), "SlimeFirst");
    EXPECT_TRUE(Unlocked());
}

TEST_F(FirstChapterTest, AMergedSlimeLeavesItClosed)
{
    ASSERT_NO_FATAL_FAILURE(Start(BoardPlayer({"SlimeFirst", "SlimeFirst"})));

    g().Drag(Cell("mob:0").gameObject(), Cell("mob:1").gameObject());

    EXPECT_EQ(Cell("mob:1").RecordMobId(), "SlimeSecond");
    EXPECT_FALSE(Unlocked());
}
} // namespace
