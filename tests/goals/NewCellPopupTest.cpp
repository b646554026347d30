/*
 * Drives the achievement popup through a built template and simulated frames, checking what it
 * shows and when it closes. The fixture puts a fresh user into the shared RuntimeDB, marks the
 * tutorial as done, builds the popup and runs one frame. The tests then pass it made-up
 * achievements and step the clock.
 */
#include "goals/NewCellPopup.h"
#include "core/RuntimeDB.h"
#include "goals/AchievementElement.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "scenes/templates/NewCellPopupTemplate.h"
#include "ui/UiTestFixture.h"

namespace {
class NewCellPopupTest : public UiTest {
protected:
    NewCellPopupTest()
    {
        // The user has to exist before SetTutorialDone, which writes through this pointer.
        RuntimeDB::localUser = std::make_unique<User>();
        SetTutorialDone(true);
        MakeAudio();
        popup = &NewCellPopupTemplate::Build(nullptr);
        g.Step();
    }
    ~NewCellPopupTest() override { RuntimeDB::localUser.reset(); }

    // Sets both flags together, so a test sees the tutorial as wholly done or wholly open.
    static void SetTutorialDone(bool done)
    {
        auto& flags = RuntimeDB::localUser->userProgress.TutorialProgress;
        flags.mainTutorialComplete = flags.newTutorialComplete = done;
    }
    // The requirement doubles as the description, so the text a test expects to see is the string
    // it passed in.
    static AchievementElement Element(AchievementType type, const char* requirement)
    {
        AchievementElement element;
        element.AchievementType = type;
        element.achievementRequirement = requirement;
        element.description = requirement;
        return element;
    }

    NewCellPopup* popup = nullptr;
};

TEST_F(NewCellPopupTest, ShowsNothingWhileTheTutorialRuns)
{
    SetTutorialDone(false);
    popup->InitializeNewPopup(Element(AchievementType::ChapterUnlocked, "Zombie"));
    g.Step();
    EXPECT_FALSE(popup->isEnabled);
    EXPECT_FALSE(popup->canvas->enabled());
    EXPECT_TRUE(PlayedClips().empty());
}

TEST_F(NewCellPopupTest, ASecondAchievementReplacesTheTextAndClosesWithTheFirst)
{
    popup->InitializeNewPopup(Element(AchievementType::ChapterUnlocked, "Zombie"));
    g.Step();
    EXPECT_TRUE(popup->isEnabled);
    EXPECT_TRUE(popup->canvas->enabled());
    EXPECT_TRUE(popup->_mobImage->gameObject().activeSelf());
    EXPECT_FALSE(popup->image->gameObject().activeSelf());
    EXPECT_EQ(popup->title->text, "new_achivement_unlocked:");

    g.StepSeconds(1);
    popup->InitializeNewPopup(Element(AchievementType::ResourceUnlocked, "Coal"));
    EXPECT_EQ(popup->description->text, "Coal");
    EXPECT_TRUE(popup->image->gameObject().activeSelf()) << "an item picture for a resource";
    // The two waits add up to 2.05 s since the first popup but 1.05 s since the second, so the
    // popup is closed here only if the second call did not restart the delay.
    g.StepSeconds(1.05);
    EXPECT_FALSE(popup->isEnabled) << "two seconds after the first";
    EXPECT_FALSE(popup->isCloseDelayIsPlaying);
    EXPECT_TRUE(RaycastController::IsRaycastEnabled()) << "never touches board input";
}
} // namespace
