/*
 * Checks that destroying game objects takes their children along, runs OnDisable and OnDestroy
 * once per object, and keeps the order of what stays. GameObject::Destroy only asks for the
 * removal; the objects go at the end of a frame, so the results are looked at after g.Step() or
 * once the TestGame itself is gone. Witness components append their hooks to one shared list,
 * whose order and length are then compared.
 */
#include "platform/GameObject.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <map>

namespace {
// Notes each hook by the object's name; a row asked to may destroy another object from its OnDestroy.
struct Witness : Component {
    std::vector<std::string>* calls = nullptr;
    GameObject* alsoDestroy = nullptr;
    void OnDisable() override { calls->push_back(name() + ".OnDisable"); }
    void OnDestroy() override
    {
        calls->push_back(name() + ".OnDestroy");
        if (alsoDestroy) GameObject::Destroy(alsoDestroy);
    }
};

GameObject& Row(const std::string& name, GameObject* parent, std::vector<std::string>& calls)
{
    auto& row = GameObject::Create(name, parent);
    row.AddComponent<Witness>().calls = &calls;
    return row;
}
} // namespace

TEST(Teardown, ManyChildrenOfOneParentGoInOneFrameAndTheRestKeepTheirOrder)
{
    std::vector<std::string> calls; // outlives the game: the exit calls hooks too
    TestGame g;
    auto& list = Row("list", nullptr, calls);
    constexpr int kRows = 20000;
    std::vector<GameObject*> rows;
    for (int i = 0; i < kRows; ++i) {
        rows.push_back(&Row("row" + std::to_string(i), &list, calls));
        Row("part" + std::to_string(i), rows.back(), calls);
    }
    const size_t objectsBefore = g.engine().objects().size();
    for (int i = 0; i < kRows; ++i)
        if (i % 4 != 0) GameObject::Destroy(rows[i]);
    g.Step();

    // Of 20000 rows, 15000 are destroyed and each takes its part along, so 30000 objects go and
    // 60000 hooks are noted. Rows 0, 4, 8 and so on stay, which is why child k is rows[k * 4].
    ASSERT_EQ(list.children().size(), static_cast<size_t>(kRows / 4));
    for (size_t k = 0; k < list.children().size(); ++k) EXPECT_EQ(list.children()[k], rows[k * 4]);
    EXPECT_EQ(g.engine().objects().size(), objectsBefore - 2 * (kRows - kRows / 4));
    EXPECT_EQ(calls.size(), 4u * (kRows - kRows / 4)) << "two hooks per removed object, once each";
    EXPECT_EQ(calls[0], "part1.OnDisable") << "a child goes before its row";
    EXPECT_EQ(calls[2], "row1.OnDisable");
    for (const auto& o : g.engine().objects()) EXPECT_FALSE(o->IsDestroyed());
}

TEST(Teardown, AnObjectDestroyedFromATeardownHookGoesTooAtASceneChangeAndAtTheExit)
{
    std::vector<std::string> calls;
    {
        TestGame g;
        g.LoadScene(5, [&] {
            auto& a = Row("a", nullptr, calls);
            auto& b = Row("b", &a, calls);
            auto& survivor = Row("survivor", nullptr, calls);
            GameObject::DontDestroyOnLoad(survivor);
            auto& other = Row("other", &survivor, calls);
            // other hangs under survivor, so the scene change spares it; only the request made
            // while b is being torn down can remove it.
            b.GetComponent<Witness>()->alsoDestroy = &other;
        });
        g.Step();
        ASSERT_NE(g.Find("b"), nullptr);
        g.LoadScene(6, [] {});
        g.Step();
        EXPECT_EQ(g.Find("a"), nullptr);
        EXPECT_NE(g.Find("survivor"), nullptr);
        g.Step();
        EXPECT_EQ(g.Find("other"), nullptr) << "asked from b's OnDestroy, gone at the next frame's end";
        EXPECT_TRUE(g.Find("survivor")->children().empty());
        // Cleared so that only the hooks of the exit are left: a second call for a, b or other
        // would show up.
        calls.clear();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"survivor.OnDisable", "survivor.OnDestroy"}));
}

TEST(Teardown, AHundredThousandObjectsAreTornDownAtTheExitWithEveryHookOnce)
{
    std::vector<std::string> calls;
    size_t made = 0;
    {
        TestGame g;
        for (int list = 0; list < 10; ++list) {
            auto& parent = Row("list", nullptr, calls);
            for (int i = 0; i < 10000; ++i) Row("row", &parent, calls);
        }
        made = g.engine().objects().size();
    }
    std::map<std::string, size_t> counts;
    // Rows share one name, so these are totals: 10 lists with 10000 rows each are 100010 objects,
    // and the game may hold some of its own on top.
    for (const auto& c : calls) ++counts[c];
    EXPECT_EQ(counts["row.OnDestroy"], 100000u);
    EXPECT_EQ(counts["list.OnDestroy"], 10u);
    EXPECT_EQ(counts["row.OnDisable"], 100000u);
    EXPECT_GE(made, 100010u);
}
