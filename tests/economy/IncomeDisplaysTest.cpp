/*
 * Checks the coin read-out and the pooled indicator that shows a collected amount, both built from
 * their scene templates and driven by stepping the game clock. The read-out takes its texts from
 * the player record on each frame. An indicator is claimed by Enable, which clears isFree, and
 * goes back to the pool when its timer runs out or at once through Disable.
 */
#include "economy/DisplayIncome.h"
#include "economy/EconomyFixture.h"
#include "economy/IncomeInfo.h"
#include "platform/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "scenes/templates/DisplayIncomeTemplate.h"
#include "scenes/templates/IncomeInfoTemplate.h"

class IncomeDisplaysTest : public EconomyTest {
protected:
    IncomeDisplaysTest() { MakeAudio(); }
};

TEST_F(IncomeDisplaysTest, ReadOutShowsHeldCoinsAndStoredRateEveryFrame)
{
    auto& root = GameObject::Create("Interface");
    root.AddComponent<Canvas>();
    IncomeInfo& info = IncomeInfoTemplate::Build(root);
    user().currency.Coins.SetValue(1234567);
    progress().Income.coinsPerSecond = 12.5;
    progress().UserBuffs.ActivateEarningMultiplierBuff();
    g.Step();
    EXPECT_EQ(info.UserCoinsText->text, "1.23 million");
    // 12.5 is shown rounded to 13; with the doubled earnings it would be 25.
    EXPECT_EQ(info.UserIncomeText->text, "13") << "the stored rate, without the boost";
    user().currency.Coins._value = 999; // even a write that tells no listener shows on the next frame
    g.Step();
    EXPECT_EQ(info.UserCoinsText->text, "999");
}

TEST_F(IncomeDisplaysTest, IndicatorRisesWithItsCountAndReturnsToThePool)
{
    auto& root = GameObject::Create("Interface");
    root.AddComponent<Canvas>();
    DisplayIncome& indicator = DisplayIncomeTemplate::Build(root, "DisplayIncome:0");
    g.Step();
    EXPECT_TRUE(indicator.isFree);
    EXPECT_FLOAT_EQ(indicator.canvasGroup()->alpha, 0);

    indicator.Init("resource/Coal");
    EXPECT_EQ(indicator.resourceImage->sprite, "resource/Coal");
    indicator.Enable(1500);
    EXPECT_FALSE(indicator.isFree);
    EXPECT_EQ(indicator.incomeText->text, "+1.50K");
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"sound/collectResource"}));
    EXPECT_FLOAT_EQ(g.audio().played[0].volume, 0.6f);
    EXPECT_EQ(indicator.GetComponent<Animator>()->TriggerHistory(), (std::vector<std::string>{"Enable"}));
    g.StepSeconds(indicator.showSeconds / 4);
    EXPECT_FLOAT_EQ(indicator.canvasGroup()->alpha, 1) << "visible while it rises";

    // Ends one and a quarter show times after Enable, so the timer has run out.
    g.StepSeconds(indicator.showSeconds);
    EXPECT_TRUE(indicator.isFree);
    EXPECT_EQ(indicator.incomeText->text, "");
    EXPECT_FLOAT_EQ(indicator.canvasGroup()->alpha, 0);
}

TEST_F(IncomeDisplaysTest, DisableReturnsAtOnceAndTheOldTimerDoesNotCutTheNextShow)
{
    auto& root = GameObject::Create("Interface");
    root.AddComponent<Canvas>();
    DisplayIncome& indicator = DisplayIncomeTemplate::Build(root, "DisplayIncome:0");
    g.Step();
    indicator.Enable(3);
    g.StepSeconds(indicator.showSeconds / 2);
    indicator.Disable();
    EXPECT_TRUE(indicator.isFree);
    EXPECT_EQ(indicator.incomeText->text, "");

    indicator.Enable(4);
    // The first show began half a show time before this one, so its timer would have fired halfway
    // through the second show. At three quarters it would already have hidden the indicator, while
    // the second timer still has a quarter to go.
    g.StepSeconds(indicator.showSeconds * 0.75);
    EXPECT_FALSE(indicator.isFree) << "the first show's timer was stopped";
    EXPECT_EQ(indicator.incomeText->text, "+4");
}
