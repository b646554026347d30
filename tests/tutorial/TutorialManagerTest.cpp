/*
 * Checks the life of the tutorial object and of the static event slots through which the board
 * reports to it. The slots outlive any one object, so each test resets the statics around its own
 * game, then builds a tutorial and compares the slots before and after frames are stepped. Between
 * them the tests cover no tutorial, a live one, a duplicate, a removed one, and one that has
 * nothing to do.
 */
#include "tutorial/TutorialManager.h"
#include "core/RuntimeDB.h"
#include "platform/GameObject.h"
#include "scenes/GameStatics.h"
#include "support/StandInTutorial.h"
#include "support/TestGame.h"
#include "tutorial/TutorialObject.h"

#include <gtest/gtest.h>

namespace {
// Declared ahead of the TestGame in each test: locals are destroyed in reverse order, so the
// second reset runs after the engine and its objects are gone.
struct StaticsReset {
    StaticsReset() { GameStatics::Reset(); }
    ~StaticsReset() { GameStatics::Reset(); }
};

// A tutorial object with `panels` empty step panels, made active at once.
TutorialManager& Tutorial(const std::string& name, int panels)
{
    GameObject& object = GameObject::Create(name);
    // Inactive while it is put together, so that the component wakes with its full list of panels
    // and not with an empty one.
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
    // No frame has run yet: activating the object is enough to arm these four slots.
    for (Event<>* slot : {&TutorialManager::OnMobMerge, &TutorialManager::OnMobToSpawner,
                          &TutorialManager::OnMobToTransition, &TutorialManager::OnMobToFighting})
        EXPECT_EQ(slot->ListenerCount(), 1u) << "live from the first frame";
    EXPECT_FALSE(TutorialManager::OnDamageMob.HasListeners());

    TutorialManager& second = Tutorial("SecondTutorial", 2);
    EXPECT_TRUE(second.gameObject().IsDestroyed());
    g.Step();
    EXPECT_EQ(TutorialManager::Instance.get(), &tutorial) << "a duplicate removes itself, not the live one";
    // Still one listener: the duplicate neither added its own nor emptied the live tutorial's
    // slots on its way out.
    EXPECT_EQ(TutorialManager::OnMobMerge.ListenerCount(), 1u);
    EXPECT_TRUE(TutorialManager::OnSkipFirstStep.HasListeners()) << "started: the first step waits";

    GameObject::Destroy(&tutorial.gameObject());
    g.Step();
    EXPECT_FALSE(TutorialManager::Instance);
    EXPECT_FALSE(TutorialManager::OnMobMerge.HasListeners()) << "a removed tutorial empties its slots";
    EXPECT_FALSE(TutorialManager::OnSkipFirstStep.HasListeners());
}

TEST(TutorialManager, NoStepsOrAFinishedRecordRemoveTheTutorialAtItsStart)
{
    struct Case {
        const char* what;
        int panels;
        bool complete;
    };
    for (const Case c : {Case{"no step panels", 0, false}, Case{"tutorial complete", 2, true}}) {
        SCOPED_TRACE(c.what);
        StaticsReset reset;
        TestGame g;
        RuntimeDB::localUser = std::make_unique<User>();
        if (c.complete) RuntimeDB::localUser->userProgress.TutorialProgress.SetComplete();
        Tutorial("Tutorial", c.panels);
        // Room for the start, which decides on the removal, and for the removal itself.
        g.Step(2);
        EXPECT_EQ(g.Find("Tutorial"), nullptr);
        EXPECT_FALSE(TutorialManager::Instance);
        EXPECT_FALSE(TutorialManager::OnMobMerge.HasListeners());
        EXPECT_FALSE(TutorialManager::OnSkipFirstStep.HasListeners()) << "nothing started";
    }
}
