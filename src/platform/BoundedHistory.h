#pragma once
#include <cstddef>
#include <utility>
#include <vector>

// What a test double or a diagnostic remembers of a long session: the most recent entries only, so a
// game left running for hours cannot grow it. Dropping the older half at once keeps appends cheap.
inline constexpr std::size_t kHistoryLimit = 256;

template <class T> void AppendBounded(std::vector<T>& history, T entry, std::size_t limit = kHistoryLimit)
{
    if (history.size() >= limit)
        history.erase(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(limit / 2));
    history.push_back(std::move(entry));
}
