#pragma once
#include <functional>

// What the two instant potions do, each reporting whether it could run (the potion is taken only then):
// halving the dungeon boss's health, and the game manager's one-hour fast-forward.
class InstantPotionEffects {
public:
    // The dungeon room sets this while it exists, to its instant boss damage (half the health).
    static inline std::function<void()> damageBossInstant;

    static bool DivideBossHealth();
    static bool FastForwardTime();
};
