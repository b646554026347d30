#pragma once
#include "platform/ScopedStatic.h"

// Whether a first-run guide runs now, for the board and the pop-ups below the tutorial: they hold back
// what would spoil its steps (a sale, a checkpoint's gem). The tutorial puts its own test here when it is
// made; without one nothing is held back.
class TutorialGate {
public:
    static inline SceneScoped<bool (*)()> running{nullptr};

    static bool Running()
    {
        bool (*test)() = running;
        return test && test();
    }
};
