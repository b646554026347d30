/*
 * Tests the read-out of gems, level and experience against a live player record. ReadOut builds it
 * under the fixture's interface object and steps once, after which it follows the wallet's
 * listener, the experience event and the two level events of the game manager. State set before
 * ReadOut checks the first drawing; state changed afterwards checks the updates. The last test
 * destroys a read-out and builds another, which covers the ending of subscriptions and the
 * takeover of the wallet's single listener slot.
 */
#include "economy/UserInfoController.h"
#include "economy/UpgradesFixture.h"
#include "scenes/templates/UserInfoTemplate.h"

class UserInfoControllerTest : public UpgradesTest {
protected:
    UserInfoController& ReadOut()
    {
        UserInfoController& info = UserInfoTemplate::Build(*interfaceRoot);
        g.Step();
        return info;
    }
    float Bar(const UserInfoController& info) const { return info.ExperienceSlider->value(); }
};

TEST_F(UserInfoControllerTest, ShowsGemsLevelExperienceTowardTheNextLevelAndProgressWithinIt)
{
    progress().Level.AddExp(345.5);
    // Writes the stored value directly, without going through SetValue. That suffices because the
    // read-out does not exist yet and picks the value up when it starts.
    user().currency.Gems._value = 12345;
    UserInfoController& info = ReadOut();
    EXPECT_FLOAT_EQ(info.ExperienceSlider->maxValue, 100);
    // 345.5 experience is level 3 with 45.5 left over: the bar shows the remainder, while the text
    // below it shows the total against 400.
    EXPECT_FLOAT_EQ(Bar(info), 45.5f);
    EXPECT_DOUBLE_EQ(info.CalculateUserLevel(), 45.5);
    EXPECT_EQ(info.UserLevelText->text, "3");
    EXPECT_EQ(info.UserExperienceText->text, "345 / 400");
    EXPECT_EQ(info.UserGemsText->text, "12.3K");
}

TEST_F(UserInfoControllerTest, FollowsExperienceAcrossALevel)
{
    UserInfoController& info = ReadOut();
    EXPECT_EQ(info.UserLevelText->text, "0");
    progress().Level.AddExp(99.5);
    // No step comes between the gain and the check, so the bar must be updated within AddExp
    // itself.
    EXPECT_FLOAT_EQ(Bar(info), 99.5f);
    EXPECT_EQ(info.UserLevelText->text, "0");
    // Reaches exactly 100, the boundary, which already counts as level 1 with an empty bar.
    progress().Level.AddExp(0.5);
    EXPECT_FLOAT_EQ(Bar(info), 0) << "the bar restarts";
    EXPECT_EQ(info.UserLevelText->text, "1");
    EXPECT_EQ(info.UserExperienceText->text, "100 / 200");
}

// The bar's text counts whole points toward the experience where the next level starts.
TEST(UserInfoExperienceText, CountsTowardTheNextLevel)
{
    struct Case {
        double experience;
        const char* text;
    };
    // Fractions are cut, not rounded: 299.9 reads 299, so the text does not claim a level early.
    // For 123456 the next level starts at 123500; shortened to three digits, the two become 123K
    // and 124K.
    for (Case c : {Case{0, "0 / 100"}, Case{7.5, "7 / 100"}, Case{215, "215 / 300"}, Case{299.9, "299 / 300"},
                   Case{300, "300 / 400"}, Case{123456, "123K / 124K"}}) {
        UserLevel level;
        level.AddExp(c.experience);
        EXPECT_EQ(UserInfoController::ExperienceText(level), c.text) << c.experience;
    }
}

TEST_F(UserInfoControllerTest, TakesOverTheWalletListenersAndHearsTheLevelEvents)
{
    int earlier = 0;
    // Takes the wallet's one listener slot before the read-out is built, to show that the later
    // registration replaces it.
    user().currency.Gems.OnValueChange([&] { ++earlier; });
    UserInfoController& info = ReadOut();
    user().currency.Gems.SetValue(7);
    EXPECT_EQ(info.UserGemsText->text, "7");
    EXPECT_EQ(earlier, 0) << "the read-out replaced the earlier listener";
    EXPECT_TRUE(user().currency.Coins.HasListener());

    progress().Level.userExperience = 512; // changed without an addition: only the level events show it
    // Recomputes the level without raising onExpAdded, which leaves the raised event below as the
    // trigger for the redraw.
    progress().Level.UpdateLevel();
    GameManager::onLevelUp.Raise();
    EXPECT_EQ(info.UserLevelText->text, "5");
    // A second, different level, so that the text 5 left by the first event cannot pass for a
    // reaction to this one.
    progress().Level.userExperience = 640;
    progress().Level.UpdateLevel();
    GameManager::OnUserLevelChange.Raise();
    EXPECT_EQ(info.UserLevelText->text, "6");
}

TEST_F(UserInfoControllerTest, GoneReadOutIgnoresTheWalletListenerItLeftBehind)
{
    // Counts are taken before the read-out exists and compared as differences, since other objects
    // may already be listening.
    const size_t levelUps = GameManager::onLevelUp.ListenerCount();
    const size_t levelChanges = GameManager::OnUserLevelChange.ListenerCount();
    const size_t additions = progress().Level.onExpAdded.ListenerCount();
    UserInfoController& info = ReadOut();
    EXPECT_EQ(GameManager::onLevelUp.ListenerCount(), levelUps + 1);
    GameObject::Destroy(&info.gameObject());
    // The listener counts are compared after this step, once the destruction has been carried
    // through.
    g.Step();
    // Its subscriptions ended with it; the wallet's one listener slot still holds its (now idle) action.
    EXPECT_EQ(GameManager::onLevelUp.ListenerCount(), levelUps);
    EXPECT_EQ(GameManager::OnUserLevelChange.ListenerCount(), levelChanges);
    EXPECT_EQ(progress().Level.onExpAdded.ListenerCount(), additions);
    EXPECT_TRUE(user().currency.Gems.HasListener());

    user().currency.Gems.SetValue(3); // the listener stays with the value; it must not reach the dead object
    // 105 experience makes level 1. Nobody displays it at this point, and the next read-out has to
    // show it from the record.
    progress().Level.AddExp(105);
    GameManager::onLevelUp.Raise();
    EXPECT_EQ(user().currency.Gems.Value(), 3);

    UserInfoController& next = ReadOut(); // a new read-out takes over and shows what happened meanwhile
    EXPECT_EQ(next.UserGemsText->text, "3");
    EXPECT_EQ(next.UserLevelText->text, "1");
    user().currency.Gems.SetValue(4);
    EXPECT_EQ(next.UserGemsText->text, "4");
}
