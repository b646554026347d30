/*
 * Pins down how a stored value tells its single listener about assignments. SetValue stores first
 * and then calls the listener, even when the value is unchanged; a later OnValueChange replaces
 * the earlier listener. Copying carries the value alone, so each object keeps its own listener or
 * none.
 */
#include "core/SmartValue.h"

#include <gtest/gtest.h>

TEST(SmartValue, CallsItsListenerOnEveryAssignmentEvenOfTheSameValue)
{
    SmartValue<double> coins(5);
    int calls = 0;
    double seen = 0;
    coins.OnValueChange([&] {
        ++calls;
        seen = coins.Value();
    });
    coins.SetValue(7);
    coins.SetValue(7);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(seen, 7); // the value is stored before the listener runs
}

TEST(SmartValue, KeepsOneListenerAndTheLastOneWins)
{
    SmartValue<double> gems;
    EXPECT_EQ(gems.Value(), 0);
    int first = 0, second = 0;
    gems.OnValueChange([&] { ++first; });
    gems.OnValueChange([&] { ++second; });
    gems.SetValue(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // A null listener removes the current one; the next SetValue must then call nothing, so second
    // stays at 1.
    gems.OnValueChange(nullptr);
    gems.SetValue(2);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(gems.HasListener());
}

TEST(SmartValue, CopiesCarryTheValueButNotTheListener)
{
    SmartValue<double> original(3);
    int calls = 0;
    original.OnValueChange([&] { ++calls; });

    SmartValue<double> copy = original;
    EXPECT_EQ(copy, original);
    EXPECT_FALSE(copy.HasListener());
    copy.SetValue(4);
    EXPECT_EQ(calls, 0);

    original = copy; // a record copy: the value moves over, the listener stays and is not called
    EXPECT_EQ(original.Value(), 4);
    EXPECT_EQ(calls, 0);
    original.SetValue(5);
    EXPECT_EQ(calls, 1);
}
