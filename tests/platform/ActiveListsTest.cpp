/*
 * Checks engine bookkeeping against plain expectations: the cached active state of objects, the
 * turn each component gets in an update pass, lookups by component kind, clips shared between
 * animators and histories with a size limit. Each test makes its own TestGame before it creates
 * objects, and changes are checked either at once or after stepped frames.
 */
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Physics.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Counts its updates and then runs a callback, which lets a test change the scene in the middle of
// a pass.
struct Counter : Component {
    int updates = 0;
    std::function<void()> onUpdate;
    void Update() override
    {
        ++updates;
        if (onUpdate) onUpdate();
    }
};

// Every object's cached state must match a walk up its parents, whatever was done to the tree.
void ExpectCacheMatchesParents(Engine& engine)
{
    for (auto& o : engine.objects()) {
        bool walked = true;
        for (const GameObject* p = o.get(); p; p = p->parent()) walked = walked && p->activeSelf();
        EXPECT_EQ(o->activeInHierarchy(), walked) << o->name;
    }
}

TEST(ActiveInHierarchy, StaysTrueToTheParentsThroughHidingMovingAndCreating)
{
    TestGame g;
    auto& a = GameObject::Create("a");
    auto& b = GameObject::Create("b", &a);
    auto& c = GameObject::Create("c", &b);
    auto& d = GameObject::Create("d");
    // Order matters, as each step builds on the last. Creating under c happens while a is hidden,
    // so the new object must start inactive; moving c to d frees it; showing a again leaves b
    // hidden by its own flag; and d can go under c only once c has left it. When b is shown, the
    // whole chain becomes active.
    const std::vector<std::function<void()>> steps = {
        [&] { a.SetActive(false); }, [&] { GameObject::Create("under hidden", &c); },
        [&] { c.SetParent(&d); },    [&] { b.SetActive(false); },
        [&] { a.SetActive(true); },  [&] { c.SetParent(&b); },
        [&] { d.SetParent(&c); },    [&] { b.SetActive(true); },
        [&] { c.SetActive(false); }, [&] { d.SetParent(nullptr); },
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i]();
        SCOPED_TRACE(i);
        ExpectCacheMatchesParents(g.engine());
    }
}

TEST(ActiveInHierarchy, AHookSeesTheWholeSubtreeAlreadyHidden)
{
    TestGame g;
    auto& parent = GameObject::Create("parent");
    auto& child = GameObject::Create("child", &parent);
    struct Watcher : Component {
        GameObject* other = nullptr;
        // Starts as true, so the test also fails when the hook never runs.
        bool otherActiveAtDisable = true;
        void OnDisable() override { otherActiveAtDisable = other->activeInHierarchy(); }
    };
    auto& watcher = parent.AddComponent<Watcher>();
    watcher.other = &child;
    parent.SetActive(false);
    EXPECT_FALSE(watcher.otherActiveAtDisable);
}

TEST(UpdatePass, HiddenAndDisabledComponentsWaitAndAChangeDuringThePassActsAsBefore)
{
    TestGame g;
    auto& panel = GameObject::Create("panel");
    auto& hidden = GameObject::Create("item", &panel).AddComponent<Counter>();
    auto& first = GameObject::Create("first").AddComponent<Counter>();
    auto& later = GameObject::Create("later").AddComponent<Counter>();
    auto& earlier = hidden; // made before `first`, so its turn in a pass has gone by
    g.Step();
    panel.SetActive(false);
    later.SetEnabled(false);
    g.Step(3);
    EXPECT_EQ(hidden.updates, 1);
    EXPECT_EQ(later.updates, 1);
    EXPECT_EQ(first.updates, 4);

    // Shown during a pass: one made later in the list updates in the same pass, one made earlier next frame.
    first.onUpdate = [&] {
        later.SetEnabled(true);
        panel.SetActive(true);
        // Comes last because it destroys the lambda that is running; the next pass then finds no
        // callback.
        first.onUpdate = nullptr;
    };
    // Components take their turns in creation order. The one called later follows first and still
    // gets its turn in this pass, going from 1 to 2; earlier has had its turn and waits for the
    // next step.
    g.Step();
    EXPECT_EQ(later.updates, 2);
    EXPECT_EQ(earlier.updates, 1);
    g.Step();
    EXPECT_EQ(earlier.updates, 2);

    // Hidden during a pass: a later one misses this pass.
    first.onUpdate = [&] { later.gameObject().SetActive(false); };
    g.Step();
    EXPECT_EQ(later.updates, 3);
}

TEST(KindLists, FindsByKindInCreationOrderAndForgetsTheDestroyed)
{
    TestGame g;
    // A new game may already have cameras, so their number is compared and not assumed to be zero.
    const size_t camerasBefore = g.engine().FindObjectsOfType<Camera>(true).size();
    auto& hidden = GameObject::Create("hidden");
    hidden.SetActive(false);
    // Lies under a hidden parent, so only the search that includes inactive objects finds it, and
    // there it comes first.
    auto& c1 = GameObject::Create("c1", &hidden).AddComponent<BoxCollider>();
    auto& c2 = GameObject::Create("c2").AddComponent<BoxCollider>();
    auto& c3 = GameObject::Create("c3").AddComponent<BoxCollider>();
    EXPECT_EQ(g.engine().FindObjectsOfType<BoxCollider>(), (std::vector<BoxCollider*>{&c2, &c3}));
    EXPECT_EQ(g.engine().FindObjectsOfType<BoxCollider>(true), (std::vector<BoxCollider*>{&c1, &c2, &c3}));
    EXPECT_EQ(g.engine().FindObjectOfType<BoxCollider>(), &c2);
    GameObject::Destroy(&c2);
    EXPECT_EQ(g.engine().FindObjectOfType<BoxCollider>(), &c3) << "gone at once for queries";
    g.Step();
    auto& c4 = GameObject::Create("c4").AddComponent<BoxCollider>();
    EXPECT_EQ(g.engine().FindObjectsOfType<BoxCollider>(true), (std::vector<BoxCollider*>{&c1, &c3, &c4}));
    EXPECT_EQ(g.engine().FindObjectsOfType<Camera>(true).size(), camerasBefore) << "kinds do not mix";
}

TEST(AnimatorClip, ASharedClipPlaysInEveryAnimatorThatHasIt)
{
    TestGame g;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Bounce";
    clip->length = 0.1f;
    int ends = 0;
    // The event sits at the clip's very end, 0.1 of 0.1, and must still fire, once in each
    // animator.
    clip->events.push_back({0.1f, "End", [&ends] { ++ends; }});
    auto& a = GameObject::Create("a").AddComponent<Animator>();
    auto& b = GameObject::Create("b").AddComponent<Animator>();
    a.AddClip(clip);
    b.AddClip(clip);
    a.SetTrigger("Bounce");
    b.SetTrigger("Bounce");
    g.Step(10);
    EXPECT_EQ(ends, 2);
    // One owner here and one in each animator, so the clip is shared and not copied.
    EXPECT_EQ(clip.use_count(), 3);
}

TEST(BoundedHistories, KeepTheMostRecentEntriesOnly)
{
    TestGame g;
    auto& a = GameObject::Create("a").AddComponent<Animator>();
    // Odd numbers pulse Success, so the last pass, 9999, leaves Success at the end.
    for (int i = 0; i < 10000; ++i) {
        a.SetTrigger("t" + std::to_string(i));
        g.audio().PlayOneShot("s" + std::to_string(i), 1);
        g.haptics().Pulse(i % 2 ? HapticType::Success : HapticType::Selection);
    }
    EXPECT_LE(a.TriggerHistory().size(), kHistoryLimit);
    EXPECT_LE(g.audio().played.size(), kHistoryLimit);
    EXPECT_LE(g.haptics().pulses.size(), kHistoryLimit);
    EXPECT_EQ(a.TriggerHistory().back(), "t9999");
    EXPECT_EQ(a.TriggerHistory()[a.TriggerHistory().size() - 2], "t9998");
    EXPECT_EQ(g.audio().played.back().id, "s9999");
    EXPECT_EQ(g.haptics().pulses.back(), HapticType::Success);
}
} // namespace
