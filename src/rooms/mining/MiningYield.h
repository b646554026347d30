#pragma once

struct MineIncomeInfo;
struct MiningCell;
struct UserProgress;

// What one cycle of a mining cell deposits: the mob's mining rate stored in the record, times the mining
// upgrade of the mob's family, times the running mining boost (`miningMultiplayer`).
class MiningYield {
public:
    // The family upgrade for the kind on the record (1 for none or a kind the catalogue lacks).
    static double UpgradeFactor(const MiningCell& record, const UserProgress& progress);
    static double PerTick(const MiningCell& record, const UserProgress& progress, double miningMultiplier);
    // Sums the player's mining cells of the entry's resource, with their mining multipliers;
    // resourcePerSecond = resourcePerTick / tickTime.
    static void CalculateIncome(MineIncomeInfo& income, float tickTime);
};
