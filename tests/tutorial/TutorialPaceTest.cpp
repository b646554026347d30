#include "tutorial/TutorialFixture.h"

#include <gtest/gtest.h>

namespace {
// A new player reads each panel for a moment, then does what its pointer shows, and taps the boss
// whenever the pointer is on Attack, a little slower than the cooldown allows.
constexpr double kReadSeconds = 1.5;
constexpr double kTapSeconds = 0.6;
constexpr double kLongestTutorialSeconds = 90;

class TutorialPaceTest : public TutorialTest {
protected:
    void Act()
    {
        switch (StepNumber()) {
        case 0:
        case 13: g().Click("okButton:NewPopupCanvas"); break;
        case 1:
        case 2:
        case 6: g().Click("SpawnButton"); break;
        case 3: Drag("mob:0", "mob:1"); break;
        case 4: Drag(FirstOccupied(), "spawner:0"); break;
        case 5: g().Click("TutorialHelpButton:5"); break;
        case 7: Drag(FirstOccupied(), "transition:0"); break;
        case 8: Drag("transition:0", "fighting:0"); break;
        case 11: g().Click("UseDivideHealthPotionButton"); break;
        default: // 9, 10, 12: the pointer is on Attack
            g().Click("DamageButton");
            g().StepSeconds(kTapSeconds);
            return;
        }
        g().StepSeconds(kReadSeconds);
    }
};

TEST_F(TutorialPaceTest, APlayerWhoFollowsThePointerIsThroughWithinAMinuteAndAHalf)
{
    Start(User{});
    const double started = g().engine().time().time;
    g().StepSeconds(kReadSeconds);
    while (TutorialManager::Instance && g().engine().time().time - started < 10 * kLongestTutorialSeconds) Act();
    const double took = g().engine().time().time - started;

    EXPECT_TRUE(progress().TutorialProgress.IsComplete());
    EXPECT_LE(took, kLongestTutorialSeconds);
    // Each lesson still happens: the fighter fought, the potion was drunk, the second boss fell.
    EXPECT_EQ(progress().CurrentMob._id, "SlimeSecond");
    EXPECT_EQ(progress().FightCells.size(), 1u);
    EXPECT_FALSE(progress().FightCells[0].Mob.IsEmpty());
    EXPECT_TRUE(user().inventory.potions.empty());
}
} // namespace
