#pragma once
#include "core/Enums.h"

struct UserProgress;

struct UserIncome {
    double coinsPerSecond = 0;
    int gemsPerHour = 0;

    // Operations live in economy/UserIncomeOperations.cpp.
    // coinsPerSecond from scratch out of the player's spawner cells, then a save.
    void RecalculateIncomeFromSpawners();
    // The family income upgrade of the player; 1 until bought.
    static double UpgradeMultiplier(MobType mobType);
    // Sum of mobIncome x family upgrade over the occupied spawner cells of `progress`.
    static double IncomeFromSpawners(const UserProgress& progress);

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("coinsPerSecond", self.coinsPerSecond);
        v("gemsPerHour", self.gemsPerHour);
    }
    bool operator==(const UserIncome&) const = default;
};
