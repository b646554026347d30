/*
 * Fixes the order in which component hooks run and when objects start, hide, die or survive a
 * scene change, then checks the timing of animation clip events. Probe components write each hook
 * call into one log, which the fixture attaches before a test and detaches after it. Tests build
 * objects, advance frames with g.Step and compare the whole log, so a missing, extra or misplaced
 * call fails.
 */
#include "platform/Animator.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {
// Set only while a Lifecycle test runs. Probe::Log dereferences it unchecked, so Probe belongs in
// tests that use that fixture.
std::vector<std::string>* g_calls = nullptr;

struct Probe : Component {
    std::string id;
    explicit Probe(std::string name) : id(std::move(name)) {}
    void Log(const char* what) { g_calls->push_back(id + "." + what); }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
};

// Creates one Probe from inside Update, to show what happens to a component born in the middle of
// a frame.
struct Spawner : Component {
    bool done = false;
    void Update() override
    {
        if (done) return;
        done = true;
        GameObject::Create("late").AddComponent<Probe>("late");
    }
};
} // namespace

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_calls = &calls; }
    // Runs after the test body, when the local TestGame is already gone, so hooks called during
    // its destruction still find the log.
    void TearDown() override { g_calls = nullptr; }
    std::vector<std::string> calls;
};

TEST_F(Lifecycle, AwakeEnableStartUpdateInOrder)
{
    TestGame g;
    GameObject::Create("a").AddComponent<Probe>("a");
    // Both hooks run inside AddComponent, before any frame has passed.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    g.Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(Lifecycle, ComponentCreatedDuringAFrameStartsBeforeItsFirstUpdateNextFrame)
{
    TestGame g;
    GameObject::Create("s").AddComponent<Spawner>();
    g.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    g.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.Update"}));
}

TEST_F(Lifecycle, InactiveObjectsWaitForAwakeAndHidingDisables)
{
    TestGame g;
    auto& parent = GameObject::Create("p");
    parent.SetActive(false);
    auto& child = GameObject::Create("c", &parent);
    child.AddComponent<Probe>("c");
    g.Step();
    EXPECT_TRUE(calls.empty());
    parent.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    calls.clear();
    parent.SetActive(false);
    g.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));
    calls.clear();
    // Re-parenting under an active object activates.
    child.SetParent(nullptr);
    // The child was never switched off itself, only hidden by its parent. Awake is not repeated,
    // since it already ran when the parent was first shown.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnEnable"}));
}

TEST_F(Lifecycle, DestroyedObjectIsGoneAtTheEndOfTheFrame)
{
    TestGame g;
    auto& parent = GameObject::Create("p");
    auto& child = GameObject::Create("c", &parent);
    child.AddComponent<Probe>("c");
    // Turns false once the object is destroyed, which the plain reference cannot show.
    Ref<GameObject> ref(&child);
    g.Step();
    calls.clear();
    struct Killer : Component {
        GameObject* target;
        explicit Killer(GameObject* t) : target(t) {}
        void Update() override
        {
            GameObject::Destroy(target);
            seenAfter = target->GetComponentInChildren<Probe>(true) != nullptr;
        }
        bool seenAfter = true;
    };
    auto& killer = GameObject::Create("k").AddComponent<Killer>(&parent);
    g.Step(); // killer starts and updates in this frame
    EXPECT_FALSE(ref);
    EXPECT_EQ(g.Find("c"), nullptr);
    // Destroying the parent takes the child along, with OnDisable ahead of OnDestroy. The child's
    // Update for this frame is still in the log.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Update", "c.OnDisable", "c.OnDestroy"}));
    (void)killer;
}

TEST_F(Lifecycle, FindObjectOfTypeSkipsInactiveUnlessAsked)
{
    TestGame g;
    auto& o = GameObject::Create("o");
    o.AddComponent<Probe>("o");
    o.SetActive(false);
    EXPECT_EQ(g.engine().FindObjectOfType<Probe>(), nullptr);
    EXPECT_NE(g.engine().FindObjectOfType<Probe>(true), nullptr);
}

TEST_F(Lifecycle, SceneChangeKeepsOnlySurvivors)
{
    TestGame g;
    int builtMain = 0;
    g.engine().scenes().Register(1, "main", [&] {
        ++builtMain;
        GameObject::Create("mainObject");
    });
    g.LoadScene(0, [] {
        GameObject::Create("transient");
        GameObject::DontDestroyOnLoad(GameObject::Create("keeper"));
    });
    g.Step();
    ASSERT_NE(g.Find("transient"), nullptr);
    auto op = g.engine().scenes().LoadSceneAsync(1);
    // Holding back activation parks the load at 0.9 however many frames pass. The scene's builder
    // runs, and the old objects go, only after the flag is set again.
    op->allowSceneActivation = false;
    g.Step(10);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_EQ(builtMain, 0);
    op->allowSceneActivation = true;
    g.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(builtMain, 1);
    EXPECT_EQ(g.Find("transient"), nullptr);
    EXPECT_NE(g.Find("keeper"), nullptr);
    EXPECT_NE(g.Find("mainObject"), nullptr);
}

TEST(AnimatorClip, EventsFireAtTheirAuthoredTimes)
{
    TestGame g;
    auto& a = GameObject::Create("m").AddComponent<Animator>();
    std::vector<std::pair<std::string, double>> fired;
    AnimationClip clip;
    clip.name = "Sell";
    clip.length = 0.5f;
    // Events sit at the start, inside and at the exact end of the clip, because the two ends are
    // the easiest to lose.
    for (float t : {0.0f, 0.25f, 0.5f})
        clip.events.push_back({t, "at" + std::to_string(t), [&, t] { fired.push_back({"t", t}); }});
    a.AddClip(clip);
    std::vector<double> when;
    auto sub = a.onClipEvent.Subscribe([&](const std::string&) { when.push_back(Time::time()); });
    g.Step();
    double start = Time::time();
    a.SetTrigger("Sell");
    EXPECT_EQ(a.TriggerHistory().back(), "Sell");
    // 40 frames of 1/60 s are about 0.67 s, enough to run past the end of the 0.5 s clip.
    g.Step(40);
    ASSERT_EQ(when.size(), 3u);
    // The event at 0 does not fire inside SetTrigger but with the next frame, 1/60 s later.
    EXPECT_NEAR(when[0] - start, 1 / 60.0, 1e-6);
    // An event may be up to one frame late but not early: 0.25 s is 15 frames, so frame 15 or 16
    // passes.
    EXPECT_NEAR(when[1] - start, 0.25, 1 / 60.0 + 1e-6);
    EXPECT_GE(when[1] - start, 0.25 - 1e-6);
    EXPECT_NEAR(when[2] - start, 0.5, 1 / 60.0 + 1e-6);
    EXPECT_FALSE(a.IsPlaying());
}

TEST(AnimatorClip, TriggerWithoutClipIsRecordedAndFlagsSwitchClips)
{
    TestGame g;
    auto& a = GameObject::Create("m").AddComponent<Animator>();
    a.AddClip({"on", 1, true, {}, nullptr});
    a.AddClip({"off", 1, true, {}, nullptr});
    // Ties each value of the flag to a clip, so SetBool alone switches between them without a
    // trigger.
    a.BindFlag("isActive", "on", "off");
    // No clip has this name, so nothing starts to play.
    a.SetTrigger("Idle");
    EXPECT_EQ(a.CurrentClip(), "");
    a.SetBool("isActive", true);
    EXPECT_EQ(a.CurrentClip(), "on");
    EXPECT_TRUE(a.GetBool("isActive"));
    a.SetBool("isActive", false);
    EXPECT_EQ(a.CurrentClip(), "off");
}
