/*
 * Drives the tutorial manager on bare objects with empty step panels, without the main scene, to
 * check when its slots fire, when it arms and empties them, when it removes itself and when it
 * covers the board. The slots and Instance are static and shared by the cases, so each case resets
 * them around its own TestGame. Frames are stepped by hand, which separates what happens inside a
 * call from what waits for a panel's start or an object's removal.
 */
#include "tutorial/TutorialManager.h"
#include "board/RaycastController.h"
#include "core/RuntimeDB.h"
#include "platform/GameObject.h"
#include "platform/ScopedStatic.h"
#include "support/StandInTutorial.h"
#include "support/TestGame.h"
#include "tutorial/TutorialObject.h"

#include <gtest/gtest.h>

namespace {
// Declare it before TestGame: locals are destroyed in reverse order, so the second reset runs
// after the game and its objects are gone.
struct StaticsReset {
    StaticsReset() { ScopedStatics::ResetAll(); }
    ~StaticsReset() { ScopedStatics::ResetAll(); }
};

// A tutorial object with `panels` empty step panels, made active at once.
TutorialManager& Tutorial(const std::string& name, int panels)
{
    GameObject& object = GameObject::Create(name);
    // Inactive until the panels are listed, so that the manager wakes with its steps in place;
    // with an empty list it would remove itself.
    object.SetActive(false);
    auto& tutorial = object.AddComponent<TutorialManager>();
    for (int i = 0; i < panels; ++i) {
        GameObject& panel = GameObject::Create("Panel", &object);
        tutorial.tutorialObjects.emplace_back(&panel.AddComponent<TutorialObject>());
    }
    object.SetActive(true);
    return tutorial;
}
} // namespace

TEST(TutorialManager, SlotsFireOnlyWhileATutorialExists)
{
    StaticsReset reset;
    TestGame g;
    int merges = 0;
    // Added by hand, not by a manager, so a listener is present at the first Notify and the count
    // of 0 shows that Notify itself holds the event back.
    TutorialManager::OnMobMerge.AddListener([&merges] { ++merges; });
    TutorialManager::Notify(TutorialManager::OnMobMerge);
    EXPECT_EQ(merges, 0) << "no tutorial object";
    StandInTutorial();
    TutorialManager::Notify(TutorialManager::OnMobMerge);
    TutorialManager::Notify(TutorialManager::OnMobToSpawner); // empty slot: nothing
    EXPECT_EQ(merges, 1);
}

TEST(TutorialManager, TheLiveTutorialArmsTheBoardsSlotsAndADuplicateRemovesItself)
{
    StaticsReset reset;
    TestGame g;
    RuntimeDB::localUser = std::make_unique<User>();
    TutorialManager& tutorial = Tutorial("Tutorial", 2);
    // Checked before any frame runs: activation alone arms these four, with one listener each,
    // while OnDamageMob stays empty until a later step.
    for (Event<>* slot : {&TutorialManager::OnMobMerge, &TutorialManager::OnMobToSpawner,
                          &TutorialManager::OnMobToTransition, &TutorialManager::OnMobToFighting})
        EXPECT_EQ(slot->ListenerCount(), 1u) << "live from the first frame";
    EXPECT_FALSE(TutorialManager::OnDamageMob.HasListeners());

    TutorialManager& second = Tutorial("SecondTutorial", 2);
    EXPECT_TRUE(second.gameObject().IsDestroyed());
    // The duplicate goes in this frame, and its removal must not clear the Instance or the
    // listeners that belong to the first tutorial. The first tutorial's own start falls in the
    // same frame.
    g.Step();
    EXPECT_EQ(TutorialManager::Instance.get(), &tutorial) << "a duplicate removes itself, not the live one";
    EXPECT_EQ(TutorialManager::OnMobMerge.ListenerCount(), 1u);
    EXPECT_TRUE(TutorialManager::OnSkipFirstStep.HasListeners()) << "started: the first step waits";

    GameObject::Destroy(&tutorial.gameObject());
    // Destroy leaves the object in place until the end of the frame, so Instance and the slots are
    // read only after a step.
    g.Step();
    EXPECT_FALSE(TutorialManager::Instance);
    EXPECT_FALSE(TutorialManager::OnMobMerge.HasListeners()) << "a removed tutorial empties its slots";
    EXPECT_FALSE(TutorialManager::OnSkipFirstStep.HasListeners());
}

// Either reason is enough alone: the first case has no panels but an unfinished record, the second
// has two panels but a finished one.
TEST(TutorialManager, NoStepsOrAFinishedRecordRemoveTheTutorialAtItsStart)
{
    struct Case {
        const char* what;
        int panels;
        bool complete;
    };
    for (const Case c : {Case{"no step panels", 0, false}, Case{"tutorial complete", 2, true}}) {
        SCOPED_TRACE(c.what);
        // Made anew in each pass, so that slots left by one case cannot decide the next.
        StaticsReset reset;
        TestGame g;
        RuntimeDB::localUser = std::make_unique<User>();
        if (c.complete) RuntimeDB::localUser->userProgress.TutorialProgress.SetComplete();
        Tutorial("Tutorial", c.panels);
        g.Step(2);
        EXPECT_EQ(g.Find("Tutorial"), nullptr);
        EXPECT_FALSE(TutorialManager::Instance);
        EXPECT_FALSE(TutorialManager::OnMobMerge.HasListeners());
        EXPECT_FALSE(TutorialManager::OnSkipFirstStep.HasListeners()) << "nothing started";
    }
}

// The tutorial covers the board as its current step says, holds it from a handled notification until
// the next panel starts, and lifts its cover the moment it ends: not when its object goes at the end of
// the frame, nor through some panel's closing.
TEST(TutorialManager, CoversTheBoardAsItsStepSaysAndLiftsTheCoverTheMomentItEnds)
{
    StaticsReset reset;
    TestGame g;
    RuntimeDB::localUser = std::make_unique<User>();
    // Built here and not through Tutorial(), because each panel needs its own disableRaycast
    // before the object becomes active.
    GameObject& object = GameObject::Create("Tutorial");
    object.SetActive(false);
    auto& tutorial = object.AddComponent<TutorialManager>();
    // Neighbouring steps differ, so each move shows. Step 1 is open, so a board still covered
    // right after leaving step 0 proves the hold between panels and not step 1's own setting.
    const bool covers[] = {true, false, true};
    for (bool cover : covers) {
        auto& panel = GameObject::Create("Panel", &object).AddComponent<TutorialObject>();
        panel.disableRaycast = cover;
        tutorial.tutorialObjects.emplace_back(&panel);
    }
    object.SetActive(true);
    g.Step(2);
    ASSERT_EQ(tutorial.stepNumber, 0);
    EXPECT_FALSE(RaycastController::IsRaycastEnabled());

    TutorialManager::OnSkipFirstStep.Raise(); // a handled notification: step 1, not started yet
    EXPECT_EQ(tutorial.stepNumber, 1);
    EXPECT_FALSE(RaycastController::IsRaycastEnabled()) << "held until the next panel starts";
    g.Step();
    EXPECT_TRUE(RaycastController::IsRaycastEnabled()) << "step 1 leaves the board open";

    tutorial.NextStepTutorial(); // step 2, whose panel covers the board
    g.Step();
    EXPECT_EQ(tutorial.stepNumber, 2);
    EXPECT_FALSE(RaycastController::IsRaycastEnabled());

    // No frame is stepped from here on, so the cover has to lift inside this call. The object
    // still exists until the frame ends, which keeps the tutorial reference usable for the
    // CoverBoard call below.
    tutorial.tutorialObjects[2]->GoNextStep(); // the last step's end ends the tutorial
    EXPECT_TRUE(tutorial.HasEnded());
    EXPECT_TRUE(RaycastController::IsRaycastEnabled()) << "the ended tutorial covers nothing, at once";
    tutorial.CoverBoard(true);
    EXPECT_TRUE(RaycastController::IsRaycastEnabled()) << "an ended tutorial cannot cover the board again";
}
