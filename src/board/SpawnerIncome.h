#pragma once
#include "core/Enums.h"

struct UserIncome;
struct UserProgress;

// The coin rate of the spawner cells: the mob catalogue's incomes, the family upgrades and the level
// table's factor.
class SpawnerIncome {
public:
    // coinsPerSecond from scratch out of the player's spawner cells, then a save.
    static void RecalculateIncomeFromSpawners(UserIncome& income);
    // The family income upgrade of the player; 1 until bought.
    static double UpgradeMultiplier(MobType mobType);
    // Sum of mobIncome x family upgrade over the occupied spawner cells of `progress`.
    static double IncomeFromSpawners(const UserProgress& progress);
};
