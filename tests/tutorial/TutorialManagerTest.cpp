#include "tutorial/TutorialManager.h"
#include "platform/GameObject.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {
struct SlotsReset {
    SlotsReset() { TutorialManager::ClearSlots(); }
    ~SlotsReset() { TutorialManager::ClearSlots(); }
};

TEST(TutorialManager, SlotsFireOnlyWhileATutorialExists)
{
    SlotsReset reset;
    TestGame g;
    int merges = 0;
    TutorialManager::OnMobMerge.AddListener([&merges] { ++merges; });
    TutorialManager::Notify(TutorialManager::OnMobMerge);
    EXPECT_EQ(merges, 0) << "no tutorial object";

    auto& tutorial = GameObject::Create("Tutorial").AddComponent<TutorialManager>();
    TutorialManager::Notify(TutorialManager::OnMobMerge);
    TutorialManager::Notify(TutorialManager::OnMobToSpawner); // empty slot: nothing
    EXPECT_EQ(merges, 1);

    GameObject& second = GameObject::Create("SecondTutorial");
    second.AddComponent<TutorialManager>();
    EXPECT_TRUE(second.IsDestroyed());
    g.Step();
    EXPECT_EQ(TutorialManager::Instance.get(), &tutorial) << "a duplicate removes itself, not the live one";
    TutorialManager::Notify(TutorialManager::OnMobMerge);
    EXPECT_EQ(merges, 2);

    GameObject::Destroy(&tutorial.gameObject());
    g.Step();
    EXPECT_FALSE(TutorialManager::Instance);
    EXPECT_FALSE(TutorialManager::OnMobMerge.HasListeners()) << "a removed tutorial empties its slots";
}
} // namespace
