#pragma once
#include <limits>

// Integers read from a record may hold anything up to the type's limits (a damaged or edited save):
// arithmetic on them stops at the limit instead of overflowing.
class SaturatingInt {
public:
    static constexpr int Add(int a, int b)
    {
        int sum = 0;
        if (__builtin_add_overflow(a, b, &sum))
            return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
        return sum;
    }
    static constexpr void Increment(int& value) { value = Add(value, 1); }
};
