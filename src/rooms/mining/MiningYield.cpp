/*
 * Multiplies a cell's stored rate by its upgrade factor and the boost passed in: a stored 10 with
 * factor 1.5 and boost 2 gives 30.
 */
#include "rooms/mining/MiningYield.h"

#include "board/MobsDatabase.h"
#include "core/records/UserProgress.h"

double MiningYield::UpgradeFactor(const MiningCell& record, const UserProgress& progress)
{
    const MobSO* mob = record.Mob.IsEmpty() ? nullptr : MobsDatabase::GetMob(record.Mob);
    // 1 is neutral in the product of PerTick, so such a cell keeps its stored rate.
    if (!mob) return 1;
    return progress.Upgrades.GetUpgradeMultiplayerByType(UpgradeType::IncreaseMaxMiningCellsIncome, mob->MobType,
                                                         PotionType::None, UpgradeRoomType::Mining);
}

double MiningYield::PerTick(const MiningCell& record, const UserProgress& progress, double miningMultiplayer)
{
    return record.resourcePerTick * UpgradeFactor(record, progress) * miningMultiplayer;
}
