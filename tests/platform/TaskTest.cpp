/*
 * Starts coroutine tasks on a component inside a TestGame and steps the game to check on which
 * frame they resume and how they end. StartTask runs a body up to its first wait, and later steps
 * resume it once that wait is over. The shared bodies record frame numbers in Owner::frames and
 * raise `after` when they finish, and the tests compare these with the frame noted at the start.
 */
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {
struct Owner : Component {
    std::vector<int64_t> frames;
    int after = 0;
};

// The coroutine keeps a reference to its owner, not a copy, so the owner must still exist whenever
// the body resumes.
Task CountFrames(Owner& o, int n)
{
    for (int i = 0; i < n; ++i) {
        o.frames.push_back(Time::frameCount());
        co_await NextFrame();
    }
    ++o.after;
}

Task WaitThenMark(Owner& o, double seconds, bool realtime)
{
    if (realtime)
        co_await WaitRealtime(seconds);
    else
        co_await WaitSeconds(seconds);
    o.frames.push_back(Time::frameCount());
    ++o.after;
}
} // namespace

TEST(Task, BodyRunsToFirstWaitAtStartThenOneStepPerFrame)
{
    TestGame g;
    auto& o = GameObject::Create("o").AddComponent<Owner>();
    g.Step();
    int64_t start = Time::frameCount();
    o.StartTask(CountFrames(o, 3));
    ASSERT_EQ(o.frames.size(), 1u);
    EXPECT_EQ(o.frames[0], start);
    g.Step();
    g.Step();
    EXPECT_EQ(o.frames, (std::vector<int64_t>{start, start + 1, start + 2}));
    // A wait also follows the last recorded frame, so the body ends one step later than its third
    // entry.
    EXPECT_EQ(o.after, 0);
    g.Step();
    EXPECT_EQ(o.after, 1);
    EXPECT_EQ(g.engine().tasks().Count(), 0u);
}

TEST(Task, ZeroAndNegativeWaitsLastOneFrame)
{
    for (double seconds : {0.0, -5.0}) {
        for (bool realtime : {false, true}) {
            TestGame g;
            auto& o = GameObject::Create("o").AddComponent<Owner>();
            g.Step();
            int64_t start = Time::frameCount();
            o.StartTask(WaitThenMark(o, seconds, realtime));
            // Even a wait of zero or less gives up the rest of the current frame.
            EXPECT_EQ(o.after, 0) << seconds << " " << realtime;
            g.Step();
            ASSERT_EQ(o.after, 1) << seconds << " " << realtime;
            EXPECT_EQ(o.frames[0], start + 1);
        }
    }
}

TEST(Task, GameTimeWaitFollowsTimeScaleRealTimeDoesNot)
{
    TestGame g;
    auto& a = GameObject::Create("a").AddComponent<Owner>();
    auto& b = GameObject::Create("b").AddComponent<Owner>();
    g.Step();
    Time::setTimeScale(0.5f);
    a.StartTask(WaitThenMark(a, 1.0, false));
    b.StartTask(WaitThenMark(b, 1.0, true));
    // 60 steps are one second of real time but half a second of game time at this scale, so only
    // `b` is done. The next 60 bring game time to 1.0 and finish `a`.
    g.Step(60);
    EXPECT_EQ(a.after, 0);
    EXPECT_EQ(b.after, 1);
    g.Step(60);
    EXPECT_EQ(a.after, 1);
}

TEST(Task, WaitSecondsResumesOnTheFirstFrameAtTheDeadline)
{
    TestGame g;
    auto& o = GameObject::Create("o").AddComponent<Owner>();
    g.Step();
    int64_t start = Time::frameCount();
    o.StartTask(WaitThenMark(o, 1.0, false));
    g.Step(59);
    EXPECT_EQ(o.after, 0);
    g.Step();
    ASSERT_EQ(o.after, 1);
    EXPECT_EQ(o.frames[0], start + 60);
}

TEST(Task, WaitUntilIsTestedOncePerFrameStartingNextFrame)
{
    TestGame g;
    auto& o = GameObject::Create("o").AddComponent<Owner>();
    g.Step();
    int tests = 0;
    bool open = false;
    // The captures live in the lambda object, not in the coroutine's frame, so the lambda has a
    // name and stays alive while the task runs.
    auto body = [&]() -> Task {
        co_await WaitUntil([&] {
            ++tests;
            return open;
        });
        ++o.after;
    };
    o.StartTask(body());
    EXPECT_EQ(tests, 0);
    g.Step(3);
    EXPECT_EQ(tests, 3);
    open = true;
    g.Step();
    EXPECT_EQ(tests, 4);
    EXPECT_EQ(o.after, 1);
    g.Step(3);
    // The condition is dropped once it has been true, so further frames do not call it again.
    EXPECT_EQ(tests, 4);
}

TEST(Task, StoppingOrDestroyingTheOwnerEndsWithoutRunningTheRest)
{
    struct Guard {
        int* destroyed;
        ~Guard() { ++*destroyed; }
    };
    // Mode 0 stops the task, mode 1 destroys the whole object, and mode 2 destroys only the
    // component.
    for (int mode = 0; mode < 3; ++mode) {
        TestGame g;
        auto& go = GameObject::Create("o");
        auto& o = go.AddComponent<Owner>();
        g.Step();
        int destroyed = 0;
        auto body = [&]() -> Task {
            Guard guard{&destroyed};
            co_await WaitSeconds(1);
            ++o.after;
        };
        TaskHandle h = o.StartTask(body());
        EXPECT_TRUE(o.IsTaskRunning(h));
        if (mode == 0) o.StopTask(h);
        if (mode == 1) GameObject::Destroy(&go);
        if (mode == 2) GameObject::Destroy(&o);
        // Two seconds, well past the wait of one second, so a task that was still alive would have
        // resumed by now.
        g.Step(120);
        EXPECT_EQ(destroyed, 1) << "mode " << mode; // locals of the body are released
        EXPECT_EQ(g.engine().tasks().Count(), 0u) << "mode " << mode;
        // In the other modes the component has been destroyed and `o` must not be read.
        if (mode == 0) {
            EXPECT_EQ(o.after, 0);
        }
    }
}

TEST(Task, TaskMayStopItselfAndStartOthers)
{
    TestGame g;
    auto& o = GameObject::Create("o").AddComponent<Owner>();
    g.Step();
    // Filled in when StartTask returns. The body waits a frame first, so the handle is set before
    // StopTask reads it.
    TaskHandle self;
    auto child = [&]() -> Task {
        co_await NextFrame();
        o.after += 10;
    };
    auto body = [&]() -> Task {
        co_await NextFrame();
        o.StartTask(child());
        o.StopTask(self);
        co_await NextFrame();
        o.after += 1; // never reached
    };
    self = o.StartTask(body());
    g.Step(5);
    // Only the child adds its 10; a body that ran on after stopping itself would make it 11.
    EXPECT_EQ(o.after, 10);
}

TEST(Task, AnExceptionEndsTheTaskAndIsLogged)
{
    TestGame g;
    auto& o = GameObject::Create("o").AddComponent<Owner>();
    g.Step();
    auto body = [&]() -> Task {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    o.StartTask(body());
    // The first step resumes the body, which throws; the second shows that the engine keeps
    // stepping afterwards.
    g.Step(2);
    EXPECT_TRUE(g.log().Contains("boom"));
    EXPECT_EQ(g.engine().tasks().Count(), 0u);
}
