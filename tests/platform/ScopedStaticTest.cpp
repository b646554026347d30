#include "platform/ScopedStatic.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/SceneSingleton.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {
// A single scene object with statics of every kind, in no list of anyone's.
struct Board : Component {
    static inline SceneScoped<Event<int>> onMerged;
    static inline SceneScoped<Ref<Board>> Instance;
    static inline SceneScoped<Board*> raw{nullptr};
    static inline SceneScoped<int> merges{0};
    static inline RunScoped<std::string> playerName{"guest"};
    static inline RunScoped<Event<>> onSaved;
    static inline RunScoped<std::unique_ptr<int>> record;

    void Awake() override
    {
        if (!RegisterSceneSingleton(Instance, this, DuplicateRemoval::Component)) return;
        raw = this;
    }
};

class ScopedStaticTest : public ::testing::Test {
protected:
    ScopedStaticTest() { ScopedStatics::ResetAll(); }
    ~ScopedStaticTest() override { ScopedStatics::ResetAll(); }

    // Loads scene 1 (again), with a board or without, and waits for it.
    void Load(bool withBoard)
    {
        g.LoadScene(1, [withBoard] {
            if (withBoard) GameObject::Create("Board").AddComponent<Board>();
        });
        g.Step(2);
    }
    TestGame g;
};

// The scene's listeners, single objects and values go with it, also one left behind by a listener that
// never unsubscribed; what the run holds stays until the run ends.
TEST_F(ScopedStaticTest, ASceneChangeTakesTheOldScenesStaticsAndLeavesTheRunsOnes)
{
    Load(true);
    ASSERT_TRUE(Board::Instance);
    int oldSceneCalls = 0;
    int saves = 0;
    Board::onMerged.AddListener([&oldSceneCalls](int) { ++oldSceneCalls; });
    Board::merges += 3;
    Board::playerName = "Ada";
    Board::onSaved.AddListener([&saves] { ++saves; });
    Board::record = std::make_unique<int>(7);

    Load(false);
    Board::onMerged.Raise(1);
    EXPECT_EQ(oldSceneCalls, 0) << "a listener of the old scene heard the new one";
    EXPECT_FALSE(Board::onMerged.HasListeners());
    EXPECT_FALSE(Board::Instance);
    EXPECT_EQ(static_cast<Board*>(Board::raw), nullptr) << "a pointer to a destroyed object";
    EXPECT_EQ(Board::merges, 0);
    Board::onSaved.Raise();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Board::playerName, "Ada");
    ASSERT_TRUE(Board::record);
    EXPECT_EQ(*Board::record, 7);

    Load(true);
    EXPECT_EQ(Board::Instance.get(), static_cast<Board*>(Board::raw)) << "the new scene's board registers";

    ScopedStatics::ResetAll();
    EXPECT_EQ(Board::playerName, "guest") << "given back its first value";
    EXPECT_FALSE(Board::onSaved.HasListeners());
    EXPECT_FALSE(Board::record);
}

// The first scene of a run tears nothing down: what was set before it loads stays.
TEST_F(ScopedStaticTest, TheFirstSceneKeepsWhatWasSetBeforeIt)
{
    int calls = 0;
    Board::onMerged.AddListener([&calls](int) { ++calls; });
    Load(true);
    Board::onMerged.Raise(1);
    EXPECT_EQ(calls, 1);
}

// A holder that goes (one made in a function) leaves the registry, so no reset reaches into it.
TEST(ScopedStatics, AHolderThatGoesIsForgotten)
{
    const size_t before = ScopedStatics::Count(StaticLifetime::Scene);
    {
        SceneScoped<Event<>> local;
        SceneScoped<bool> flag{false};
        flag = true;
        EXPECT_EQ(ScopedStatics::Count(StaticLifetime::Scene), before + 2);
        ScopedStatics::EndScene();
        EXPECT_FALSE(flag);
    }
    EXPECT_EQ(ScopedStatics::Count(StaticLifetime::Scene), before);
    ScopedStatics::ResetAll();
}
} // namespace
