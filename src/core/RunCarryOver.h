#pragma once
#include "core/Enums.h"
#include "platform/ScopedStatic.h"

#include <map>

// What outlives the main scene within one run. The scene is built again for a language or tier-number
// switch, an import or a cloud-copy choice while the run goes on: what its start pays once a run must
// not be paid again, and what is running must go on where it was.
class RunCarryOver {
public:
    // The time away has been paid in this run.
    static inline RunScoped<bool> timeAwayPaid{false};
    // The step the running tutorial is on; -1 when none is running.
    static inline RunScoped<int> tutorialStep{-1};
    // Game time at which each running boost ends.
    static inline RunScoped<std::map<PotionType, double>> boostEnds;

    static void Reset()
    {
        timeAwayPaid = false;
        tutorialStep = -1;
        boostEnds.clear();
    }
};
