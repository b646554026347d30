/*
 * Checks the timers that run potion boosts and the button that offers a multiplier. The fixture
 * makes a panel for each PotionType value in a headless game. ActivateBoost on a doubling kind's
 * panel sets its factor in the record's UserBuffs to 2 and starts or extends the timer; the factor
 * returns to 1 when the time is up. The tests step the game clock, then look at the factor and at
 * the seconds on the panel's text. The record is held in a static, so statics are reset before and
 * after a test.
 */
#include "economy/MultiplierControllerPanel.h"
#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "economy/MultiplierButton.h"
#include "platform/GameObject.h"
#include "platform/ScopedStatic.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {
// One timer panel per potion kind on the headless clock, with a record past the tutorial.
class BoostTimers : public ::testing::Test {
protected:
    BoostTimers()
    {
        ScopedStatics::ResetAll();
        GameLogger::enableLogging = true;
        RuntimeDB::localUser = std::make_unique<User>();
        game.LoadScene(1, [this] {
            // The bound includes None, so one panel has no kind to boost; that panel logs the
            // warning a later test counts.
            for (int i = 0; i <= static_cast<int>(PotionType::None); ++i) {
                const auto type = static_cast<PotionType>(i);
                auto& object = GameObject::Create("Timer");
                auto& panel = object.AddComponent<MultiplierControllerPanel>();
                panel.boostType = type;
                panel.remainTimeText = &GameObject::Create("Seconds", &object).AddComponent<Text>();
                panels[type] = &panel;
            }
        });
        game.Step(2);
    }
    ~BoostTimers() override { ScopedStatics::ResetAll(); }

    static UserBuffs& buffs() { return RuntimeDB::localUser->userProgress.UserBuffs; }
    MultiplierControllerPanel& Panel(PotionType type) { return *panels.at(type); }
    std::string Shown(PotionType type) { return Panel(type).remainTimeText->text; }
    // ASSERT returns from this helper only, so the calling test goes on after a refused use.
    void Use(PotionType type) { ASSERT_TRUE(Panel(type).ActivateBoost(type)); }

    TestGame game;
    std::map<PotionType, MultiplierControllerPanel*> panels;
};

TEST_F(BoostTimers, APotionDoublesItsFactorForItsDurationAndCountsDownTheSecondsLeft)
{
    EXPECT_EQ(Shown(PotionType::EarningDouble), "0");
    Use(PotionType::EarningDouble);
    EXPECT_EQ(buffs().earningMultiplier, 2);
    EXPECT_EQ(Shown(PotionType::EarningDouble), "60");
    game.StepSeconds(1.0);
    EXPECT_EQ(Shown(PotionType::EarningDouble), "59");
    // 59.5 seconds have now passed. The half second left is shown as 1, so the text is rounded up
    // and does not read 0 while the boost still works.
    game.StepSeconds(58.5);
    EXPECT_EQ(buffs().earningMultiplier, 2);
    EXPECT_EQ(Shown(PotionType::EarningDouble), "1");
    game.StepSeconds(0.6);
    EXPECT_EQ(buffs().earningMultiplier, 1);
    EXPECT_EQ(Shown(PotionType::EarningDouble), "0");
    EXPECT_FALSE(Panel(PotionType::EarningDouble).IsRunning());
}

// Each doubling kind switches its own factor and no other.
TEST_F(BoostTimers, EachKindSwitchesItsOwnFactor)
{
    struct Case {
        PotionType type;
        std::function<double()> factor;
    };
    const Case cases[] = {
        {PotionType::EarningDouble, [] { return buffs().earningMultiplier; }},
        {PotionType::EarningSpeed, [] { return buffs().earningSpeedMultiplier; }},
        {PotionType::DamageDouble, [] { return buffs().damageMultiplier; }},
        {PotionType::DamageSpeed, [] { return buffs().damageSpeedMultiplier; }},
        {PotionType::MiningDouble, [] { return buffs().miningMultiplier; }},
        {PotionType::MiningSpeed, [] { return buffs().miningSpeedMultiplier; }},
    };
    for (const Case& c : cases) {
        Use(c.type);
        for (const Case& other : cases) EXPECT_EQ(other.factor(), other.type == c.type ? 2 : 1) << int(c.type);
        // Just past the 60 seconds, so the next kind starts with the factors back at 1.
        game.StepSeconds(60.1);
        EXPECT_EQ(c.factor(), 1) << int(c.type);
    }
}

TEST_F(BoostTimers, ASecondPotionWhileOneRunsAddsAFullDurationToWhatIsLeft)
{
    Use(PotionType::EarningDouble);
    game.StepSeconds(20);
    // Drops the lines of the first use; the messages below must come from the second.
    game.log().Clear();
    Use(PotionType::EarningDouble);
    // 20 of 60 seconds are gone, so 40 are left and a full 60 is added: 100.
    EXPECT_TRUE(game.log().Contains("Active turbo boost in work! Saved value: 40"));
    EXPECT_TRUE(game.log().Contains("Starting turbo boost. Seconds to work: 100"));
    EXPECT_EQ(Shown(PotionType::EarningDouble), "100");
    game.StepSeconds(99.5);
    EXPECT_EQ(buffs().earningMultiplier, 2);
    game.StepSeconds(0.6);
    EXPECT_EQ(buffs().earningMultiplier, 1);
}

// The read-out is taken from the same end as the expiry: it reads 0 exactly when the factor is back to
// 1, also after a use in mid-second on top of a running boost (a countdown of its own, one second at a
// time, fell behind the expiry and kept subtracting after it).
TEST_F(BoostTimers, TheReadOutReachesZeroInTheFrameTheBoostEnds)
{
    Use(PotionType::MiningSpeed);
    game.StepSeconds(12.37);
    Use(PotionType::MiningSpeed);
    int frames = 0;
    // The cap of 12000 frames is 200 seconds at 60 frames a second and ends the loop if the boost
    // does not. The count goes up only while the panel runs, so after a normal end it equals the
    // frames stepped.
    while (Panel(PotionType::MiningSpeed).IsRunning() && frames++ < 200 * 60) {
        EXPECT_EQ(buffs().miningSpeedMultiplier, 2);
        EXPECT_NE(Shown(PotionType::MiningSpeed), "0") << "at " << Time::time();
        game.Step();
    }
    EXPECT_EQ(buffs().miningSpeedMultiplier, 1);
    EXPECT_EQ(Shown(PotionType::MiningSpeed), "0");
    // The first use leaves 60 - 12.37 seconds and the second adds 60, so 107.63 are due; 0.05
    // allows three frames of slack.
    EXPECT_NEAR(frames / 60.0, 120 - 12.37, 0.05);
}

TEST_F(BoostTimers, KindsRunSideBySideAndEndOnTheirOwn)
{
    Use(PotionType::EarningSpeed);
    game.StepSeconds(30);
    Use(PotionType::DamageDouble);
    // Now 60.2 seconds after the first use and 30.2 after the second, so only the first has ended.
    game.StepSeconds(30.2);
    EXPECT_EQ(buffs().earningSpeedMultiplier, 1);
    EXPECT_EQ(buffs().damageMultiplier, 2);
    game.StepSeconds(30);
    EXPECT_EQ(buffs().damageMultiplier, 1);
}

// The instant kinds act on the dungeon and the game manager; without them there is nothing to run, the
// use is refused and no timer starts. (With the real scene: PotionsMenuTest.)
TEST_F(BoostTimers, InstantKindsRefuseWhenTheirEffectCannotRun)
{
    EXPECT_FALSE(Panel(PotionType::DivideBossHealth).ActivateBoost(PotionType::DivideBossHealth));
    EXPECT_FALSE(Panel(PotionType::FastTimeForward).ActivateBoost(PotionType::FastTimeForward));
    EXPECT_FALSE(Panel(PotionType::DivideBossHealth).IsRunning());
    EXPECT_EQ(Shown(PotionType::DivideBossHealth), "0");
}

TEST_F(BoostTimers, APanelOfNoKindWarnsOnceAndDoesNothing)
{
    // The warning came while the fixture set up and ran the None panel, before this test touched
    // it.
    EXPECT_EQ(game.log().Count(LogLevel::Warning, MultiplierControllerPanel::kNoSuchBuff), 1);
    EXPECT_FALSE(Panel(PotionType::None).ActivateBoost(PotionType::None));
}

// Uses no fixture, so it resets the statics itself at both ends.
TEST(MultiplierButtonTest, APressOffersItsMultiplier)
{
    ScopedStatics::ResetAll();
    TestGame game;
    MultiplierButton* button = nullptr;
    game.LoadScene(1, [&] {
        auto& object = GameObject::Create("MultiplayerButton:5");
        object.AddComponent<RectTransform>().SetBox({0.5f, 0.5f}, {100, 100});
        object.AddComponent<Button>();
        button = &object.AddComponent<MultiplierButton>();
        button->multiplierCount = 5;
    });
    game.Step(2);
    std::vector<int> offered;
    Subscription heard = button->OnMultiplierChange.Subscribe([&](int n) { offered.push_back(n); });
    button->button->Click();
    button->button->Click();
    // Pressing twice offers 5 twice: a press is no toggle, and a repeated value is announced
    // again.
    EXPECT_EQ(offered, (std::vector<int>{5, 5}));
    ScopedStatics::ResetAll();
}
} // namespace
