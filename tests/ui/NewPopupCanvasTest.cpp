#include "ui/NewPopupCanvas.h"
#include "board/MobSO.h"
#include "core/RuntimeDB.h"
#include "core/UserJson.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/templates/NewPopupTemplate.h"
#include "support/StandInTutorial.h"
#include "tutorial/TutorialManager.h"
#include "ui/UiTestFixture.h"

class NewPopupCanvasTest : public UiTest {
protected:
    NewPopupCanvasTest()
    {
        MakeAudio();
        RuntimeDB::localUser = std::make_unique<User>();
        RuntimeDB::localUser->userProgress.TutorialProgress.SetComplete();
        RuntimeDB::savingAllowed = true;
        popup = &NewPopupTemplate::Build(nullptr);
        g.Step();
        mob.MobType = MobType::Skeleton;
        mob.MobTier = MobTier::First;
    }
    double Gems() const { return RuntimeDB::localUser->currency.Gems.Value(); }

    NewPopupCanvas* popup = nullptr;
    MobSO mob;
};

TEST_F(NewPopupCanvasTest, ShowsTheFamilyInCapitalsAndHidesTheAdvertOfferWithoutAdverts)
{
    EXPECT_EQ(NewPopupCanvas::Instance.get(), popup);
    popup->InitializeNewPopup(mob);
    EXPECT_TRUE(popup->isEnabled);
    EXPECT_EQ(popup->description->text, "SKELETON");
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"sound/upgrade", "sound/open"}));
    // No showRewardedAd handler has been set in this test, so there is nothing to offer and the
    // button is hidden.
    EXPECT_FALSE(popup->getx3Button->gameObject().activeSelf());
}

// OK closes the pop-up; the presses that land while it fades out pay nothing more.
TEST_F(NewPopupCanvasTest, OkPaysOneGemHoweverOftenItIsPressed)
{
    const double before = Gems();
    popup->InitializeNewPopup(mob);
    g.StepSeconds(0.5);
    // Four clicks with no frame between them: the first one pays, and the other three reach a
    // pop-up that is already closing.
    for (int i = 0; i < 4; ++i) g.Click("okButton:NewPopupCanvas");
    EXPECT_EQ(Gems(), before + 1);
    EXPECT_FALSE(popup->isEnabled);
    // The user starts with 1 gem, so the stored text must hold 2 after one payment.
    EXPECT_NE(g.prefs().GetString(RuntimeDB::kUserKey).value_or("").find(R"("Gems":{"_value":2)"), std::string::npos)
        << "saved";

    g.StepSeconds(0.5);
    popup->InitializeNewPopup(mob);
    g.StepSeconds(0.5);
    g.Click("okButton:NewPopupCanvas");
    EXPECT_EQ(Gems(), before + 2) << "the next pop-up pays again";
}

TEST_F(NewPopupCanvasTest, TheAdvertOfferPaysThreeGemsOnlyWhenTheRewardIsEarned)
{
    std::function<void()> reward;
    // Set before the pop-up opens, so that the advert button is shown. The handler keeps the
    // reward callback instead of running it, which lets the test look at the state in between.
    popup->showRewardedAd.Set([&](std::function<void()> earned) { reward = std::move(earned); });
    const double before = Gems();
    popup->InitializeNewPopup(mob);
    ASSERT_TRUE(popup->getx3Button->gameObject().activeSelf());
    g.StepSeconds(0.5);
    g.Click("getx3Button:NewPopupCanvas");
    EXPECT_EQ(Gems(), before) << "not before the advert has run";
    EXPECT_TRUE(popup->isEnabled);
    // Calling an empty std::function throws, so the test stops here if the click did not hand over
    // a callback.
    ASSERT_TRUE(reward);
    reward();
    EXPECT_EQ(Gems(), before + 3);
    EXPECT_FALSE(popup->isEnabled);
}

TEST_F(NewPopupCanvasTest, DuringTheTutorialOkSkipsItsFirstAndLastSteps)
{
    StandInTutorial();
    std::vector<std::string> steps;
    TutorialManager::OnSkipFirstStep.AddListener([&] { steps.push_back("first"); });
    TutorialManager::OnSkipLastStep.AddListener([&] { steps.push_back("last"); });
    popup->InitializeNewPopup(mob);
    g.StepSeconds(0.5);
    g.Click("okButton:NewPopupCanvas");
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "last"}));
    TutorialManager::ClearSlots();
}

// No advert during the tutorial: the offer would try an advert the SDK was never started for, and retry.
TEST_F(NewPopupCanvasTest, TheAdvertOfferStaysHiddenWhileTheTutorialRuns)
{
    popup->showRewardedAd.Set([](std::function<void()>) {});
    auto& flags = RuntimeDB::localUser->userProgress.TutorialProgress;
    struct Case {
        bool main, next, offered;
    };
    for (const Case c :
         {Case{false, false, false}, Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        flags.mainTutorialComplete = c.main;
        flags.newTutorialComplete = c.next;
        popup->InitializeNewPopup(mob);
        EXPECT_EQ(popup->getx3Button->gameObject().activeSelf(), c.offered) << c.main << c.next;
        g.StepSeconds(0.5);
        popup->Close();
        g.StepSeconds(0.5);
    }
}

// Players are usually tapping Attack or Spawn when a boss falls: a tap beside the box closes the pop-up
// and pays what OK pays, once.
TEST_F(NewPopupCanvasTest, ATapOutsideTheBoxPaysWhatOkPays)
{
    const double before = Gems();
    popup->InitializeNewPopup(mob);
    g.StepSeconds(0.5);
    const Vec2 beside{10, 10}; // the backdrop, far from the box in the middle
    g.backend().Press(beside);
    g.backend().Release(beside);
    g.StepSeconds(0.5);
    EXPECT_FALSE(popup->isEnabled);
    EXPECT_EQ(Gems(), before + NewPopupCanvas::kOkGems);
    g.Click("okButton:NewPopupCanvas");
    EXPECT_EQ(Gems(), before + NewPopupCanvas::kOkGems) << "paid once";
}

// A pop-up still open when the game saves for a pause or an exit has its gem in that save, so a restart
// cannot lose it; its buttons then pay only what is still owed.
TEST_F(NewPopupCanvasTest, AnUnansweredPopUpsGemReachesThePauseSave)
{
    std::function<void()> reward;
    popup->showRewardedAd.Set([&](std::function<void()> earned) { reward = std::move(earned); });
    const double before = Gems();
    popup->InitializeNewPopup(mob);
    g.StepSeconds(0.5);
    // What the record holder does on a pause, a resume or an autosave.
    RuntimeDB::OnCheckpointSave.Raise();
    RuntimeDB::SaveUser();
    const User stored = UserJson::Read(g.prefs().GetString(RuntimeDB::kUserKey).value_or(""));
    EXPECT_EQ(stored.currency.Gems.Value(), before + NewPopupCanvas::kOkGems);
    EXPECT_TRUE(popup->isEnabled);
    g.Click("getx3Button:NewPopupCanvas");
    ASSERT_TRUE(reward);
    reward();
    EXPECT_EQ(Gems(), before + NewPopupCanvas::kAdvertGems) << "the advert brings it to three, not four";
}
