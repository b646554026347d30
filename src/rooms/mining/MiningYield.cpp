#include "rooms/mining/MiningYield.h"

#include "board/MobsDatabase.h"
#include "core/RuntimeDB.h"
#include "core/records/MineIncomeInfo.h"
#include "core/records/User.h"
#include "core/records/UserProgress.h"

double MiningYield::UpgradeFactor(const MiningCell& record, const UserProgress& progress)
{
    const MobSO* mob = record.Mob.IsEmpty() ? nullptr : MobsDatabase::GetMob(record.Mob);
    if (!mob) return 1;
    return progress.Upgrades.GetUpgradeMultiplierByType(UpgradeType::IncreaseMaxMiningCellsIncome, mob->MobType,
                                                        PotionType::None, UpgradeRoomType::Mining);
}

double MiningYield::PerTick(const MiningCell& record, const UserProgress& progress, double miningMultiplier)
{
    return record.resourcePerTick * UpgradeFactor(record, progress) * miningMultiplier;
}

void MiningYield::CalculateIncome(MineIncomeInfo& income, float tick)
{
    if (!RuntimeDB::localUser) return;
    const UserProgress& progress = RuntimeDB::localUser->userProgress;
    income.resourcePerTick = 0;
    // A cell whose mob left keeps its last rate in the record but mines nothing.
    for (const MiningCell& cell : progress.MiningCells)
        if (cell.resourceType == income.ResourceType && !cell.Mob.IsEmpty())
            income.resourcePerTick += MiningYield::PerTick(cell, progress, progress.UserBuffs.miningMultiplier);
    income.tickTime = tick;
    income.resourcePerSecond = income.tickTime > 0 ? income.resourcePerTick / income.tickTime : 0;
}
