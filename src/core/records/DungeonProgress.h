#pragma once
#include "core/records/MobReference.h"

struct DungeonProgress {
    // The current boss kind.
    MobReference Mob{"SlimeFirst"};
    double damagePerSecond = 0;
    double mobHealth = 80;
    // Times the catalogue's last kind has been beaten; each return is stronger and pays more gems.
    int endlessWins = 0;

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("Mob", self.Mob);
        v("damagePerSecond", self.damagePerSecond);
        v("mobHealth", self.mobHealth);
        v("endlessWins", self.endlessWins);
    }
    bool operator==(const DungeonProgress&) const = default;
};
