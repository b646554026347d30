/*
 * Pins down what happens when the set of listeners changes: during a raise, when a Subscription
 * goes out of scope, when the event dies first, and on Clear. HandlerSlot is tested as the
 * single-action counterpart, where setting replaces instead of adding.
 */
#include "platform/Event.h"

#include <gtest/gtest.h>

TEST(Event, ListenerThatUnsubscribesDuringRaiseIsSafeAndOthersStillRun)
{
    Event<int> e;
    std::vector<std::string> calls;
    // Declared ahead of the Subscribe calls because the first listener reaches both a and c by
    // reference.
    Subscription a, b, c;
    a = e.Subscribe([&](int v) {
        calls.push_back("a" + std::to_string(v));
        a.Unsubscribe();
        c.Unsubscribe(); // a later listener removed mid-raise is not called
    });
    b = e.Subscribe([&](int v) {
        calls.push_back("b" + std::to_string(v));
        // A listener added during a raise waits for the next one, so "new1" must not appear but
        // "new2" must.
        e.AddListener([&](int w) { calls.push_back("new" + std::to_string(w)); });
    });
    c = e.Subscribe([&](int v) { calls.push_back("c" + std::to_string(v)); });
    e.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
    calls.clear();
    b.Unsubscribe();
    e.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"new2"}));
}

TEST(Event, SubscriptionEndsOnDestructionAndOutlivesTheEvent)
{
    int n = 0;
    auto e = std::make_unique<Event<>>();
    {
        Subscription s = e->Subscribe([&] { ++n; });
        EXPECT_TRUE(e->HasListeners());
        e->Raise();
    }
    EXPECT_FALSE(e->HasListeners());
    e->Raise();
    EXPECT_EQ(n, 1);
    Subscription late = e->Subscribe([&] { ++n; });
    e.reset();
    late.Unsubscribe(); // no crash once the event is gone
    EXPECT_FALSE(late.Active());
}

TEST(Event, ClearRemovesEveryListener)
{
    Event<> e;
    int n = 0;
    e.AddListener([&] { ++n; });
    e.AddListener([&] { ++n; });
    e.Clear();
    e.Raise();
    EXPECT_EQ(n, 0);
}

TEST(HandlerSlot, SettingReplacesTheOneAction)
{
    HandlerSlot<int> slot;
    EXPECT_FALSE(slot.Invoke(1));
    int last = 0, calls = 0;
    slot.Set([&](int v) { last = v, ++calls; });
    slot.Set([&](int v) { last = v * 10, ++calls; });
    EXPECT_TRUE(slot.Invoke(2));
    // Only the second action ran: 2 * 10 = 20, with one call counted.
    EXPECT_EQ(last, 20);
    EXPECT_EQ(calls, 1);
    slot.Clear();
    EXPECT_FALSE(slot);
}
