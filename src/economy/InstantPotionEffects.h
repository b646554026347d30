#pragma once
#include "platform/Event.h"
#include "platform/ScopedStatic.h"

// What the two instant potions do, each reporting whether it could run (the potion is taken only then):
// the dungeon's instant boss damage (half the boss's health), and the game manager's one-hour
// fast-forward.
class InstantPotionEffects {
public:
    // The dungeon's instant boss damage; the dungeon room holds it while it stands.
    static inline SceneScoped<HandlerSlot<>> damageBoss;

    static bool DivideBossHealth();
    static bool FastForwardTime();
};
