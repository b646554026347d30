/*
 * Subtracts a saved steady-clock start, so changes to the system time do not matter.
 */
#include "platform/ProcessClock.h"

#include <chrono>

namespace {
const auto g_start = std::chrono::steady_clock::now();
}

double ProcessClock::Milliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_start).count();
}
