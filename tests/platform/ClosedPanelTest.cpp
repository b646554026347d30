/*
 * Pins down what goes on running under a switched-off Canvas. Tally components count their own
 * calls, so each test builds a small object tree, toggles canvases and compares the counts after
 * some frames. One test instead compares the cached hiddenByCanvas flag with a fresh walk up the
 * parents after each change to the tree.
 */
#include "platform/Animator.h"
#include "platform/ui/Canvas.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Counts engine calls; onUpdate lets a test act in the middle of an update pass.
struct Tally : Component {
    int starts = 0, updates = 0, fixedUpdates = 0, tasks = 0;
    std::function<void()> onUpdate;
    void Start() override { ++starts; }
    void Update() override
    {
        ++updates;
        // Calling an empty std::function throws, so a Tally without a hook skips it.
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override { ++fixedUpdates; }
};

// Waits before it counts, so the counter holds the frames that resumed the task and not its start.
Task Ticking(int& counter)
{
    for (;;) {
        co_await NextFrame();
        ++counter;
    }
}

// The cached flag must match a walk up the parents for a switched-off canvas.
void ExpectHiddenMatchesParents(Engine& engine)
{
    for (auto& o : engine.objects()) {
        bool closed = false;
        // The walk begins at the object itself, since a canvas also hides the object it sits on,
        // and one disabled canvas at any height is enough.
        for (const GameObject* p = o.get(); p; p = p->parent())
            if (auto* canvas = p->GetComponent<Canvas>(); canvas && !canvas->enabled()) closed = true;
        EXPECT_EQ(o->hiddenByCanvas(), closed) << o->name;
    }
}
} // namespace

TEST(ClosedPanel, StartsButSkipsUpdatesWhileItsTasksAndAnimatorsRun)
{
    TestGame g;
    auto& panel = GameObject::Create("panel");
    auto& canvas = panel.AddComponent<Canvas>();
    auto& onPanel = panel.AddComponent<Tally>();
    auto& inside = GameObject::Create("row", &panel).AddComponent<Tally>();
    auto& outside = GameObject::Create("outside").AddComponent<Tally>();
    int ticks = 0;
    inside.StartTask(Ticking(ticks));
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Show";
    clip->length = 10;
    auto& animator = GameObject::Create("figure", &panel).AddComponent<Animator>();
    animator.AddClip(clip);
    animator.Play("Show");
    canvas.SetEnabled(false);

    g.Step(6); // 0.1 s: five fixed steps
    EXPECT_EQ(inside.starts, 1) << "Start does not wait for the panel to open";
    EXPECT_EQ(onPanel.starts, 1);
    // onPanel sits on the canvas's own object and inside on a child; the sum is 0 only if both
    // were skipped in Update and FixedUpdate alike.
    EXPECT_EQ(inside.updates + inside.fixedUpdates + onPanel.updates + onPanel.fixedUpdates, 0);
    EXPECT_EQ(outside.updates, 6);
    EXPECT_GT(outside.fixedUpdates, 0);
    EXPECT_EQ(ticks, 6) << "a closed panel's tasks run";
    EXPECT_GT(animator.CurrentTime(), 0) << "a closed panel's animators play (they open it)";

    canvas.SetEnabled(true);
    g.Step();
    // Exactly 1 shows that the six missed updates are not made up for after opening.
    EXPECT_EQ(inside.updates, 1);
    EXPECT_EQ(onPanel.updates, 1);
}

TEST(ClosedPanel, OpenedDuringAPassUpdatesLikeAShownObject)
{
    TestGame g;
    auto& panel = GameObject::Create("panel");
    auto& canvas = panel.AddComponent<Canvas>();
    // Creation order matters here: the pass reaches earlier, then opener, then later, so the
    // opener's hook runs between the two panel rows.
    auto& earlier = GameObject::Create("earlier", &panel).AddComponent<Tally>();
    auto& opener = GameObject::Create("opener").AddComponent<Tally>();
    auto& later = GameObject::Create("later", &panel).AddComponent<Tally>();
    canvas.SetEnabled(false);
    g.Step();
    opener.onUpdate = [&] {
        canvas.SetEnabled(true);
        opener.onUpdate = nullptr;
    };
    g.Step();
    EXPECT_EQ(later.updates, 1) << "later in the pass: updates in it";
    EXPECT_EQ(earlier.updates, 0) << "its turn had gone by";
    g.Step();
    EXPECT_EQ(earlier.updates, 1);

    // After the previous step later stands at 2. The hook now closes the panel before its turn
    // comes, so the count stays there.
    opener.onUpdate = [&] { canvas.SetEnabled(false); };
    g.Step();
    EXPECT_EQ(later.updates, 2) << "closed during the pass: a later one misses it";
}

TEST(ClosedPanel, FlagFollowsCanvasesThroughNestingMovingAndDestroying)
{
    TestGame g;
    auto& screen = GameObject::Create("screen");
    auto& outer = screen.AddComponent<Canvas>();
    auto& panel = GameObject::Create("panel", &screen);
    auto& inner = panel.AddComponent<Canvas>();
    auto& row = GameObject::Create("row", &panel);
    auto& loose = GameObject::Create("loose");
    // Each step changes the tree left by the one before. For example, switching inner back on
    // while outer is off must leave panel hidden, and moving row under the root object loose must
    // then show it.
    const std::vector<std::function<void()>> steps = {
        [&] { inner.SetEnabled(false); },
        [&] { GameObject::Create("made closed", &row); },
        [&] { outer.SetEnabled(false); },
        [&] { inner.SetEnabled(true); },
        [&] { row.SetParent(&loose); },
        [&] { loose.SetParent(&panel); },
        [&] { outer.SetEnabled(true); },
        [&] { inner.SetEnabled(false); },
        [&] { GameObject::Destroy(&inner); },
        [&] { g.Step(); },
        [&] { loose.AddComponent<Canvas>().SetEnabled(false); },
        [&] { loose.SetParent(nullptr); },
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i]();
        // Adds the step's index to a failure message, as the check itself is the same for all
        // steps.
        SCOPED_TRACE(i);
        ExpectHiddenMatchesParents(g.engine());
    }
    // loose has left the tree but carries its own disabled canvas, while panel has lost its canvas
    // and sits under an enabled one.
    EXPECT_TRUE(loose.hiddenByCanvas());
    EXPECT_FALSE(panel.hiddenByCanvas());
}

TEST(ClosedPanel, AReadOutThatAsksKeepsUpdating)
{
    struct ReadOut : Tally {
        // Asking in the constructor means the request is in place before the first frame.
        ReadOut() { KeepUpdatingInClosedPanels(); }
    };
    TestGame g;
    auto& panel = GameObject::Create("panel");
    panel.AddComponent<Canvas>().SetEnabled(false);
    auto& readOut = GameObject::Create("count", &panel).AddComponent<ReadOut>();
    auto& plain = GameObject::Create("label", &panel).AddComponent<Tally>();
    g.Step(3);
    EXPECT_EQ(readOut.updates, 3);
    EXPECT_EQ(plain.updates, 0);
}
