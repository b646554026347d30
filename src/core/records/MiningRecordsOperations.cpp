#include "core/RuntimeDB.h"
#include "core/records/MineIncomeInfo.h"
#include "core/records/MiningIncome.h"
#include "core/records/MiningInfo.h"
#include "core/records/User.h"
#include "rooms/mining/MiningYield.h"

Resource* MiningInfo::GetResource(ResourceType type)
{
    for (Resource& resource : Resources)
        if (resource.type == type) return &resource;
    return nullptr;
}

MineIncomeInfo* MiningIncome::GetMineIncomeInfo(::ResourceType type)
{
    for (MineIncomeInfo& info : MineIncomeInfos)
        if (info.ResourceType == type) return &info;
    return nullptr;
}

void MineIncomeInfo::CalculateIncome(::ResourceType /*type*/, float tick)
{
    if (!RuntimeDB::localUser) return;
    const UserProgress& progress = RuntimeDB::localUser->userProgress;
    resourcePerTick = 0;
    // A cell whose mob left keeps its last rate in the record but mines nothing.
    for (const MiningCell& cell : progress.MiningCells)
        if (cell.resourceType == ResourceType && !cell.Mob.IsEmpty())
            resourcePerTick += MiningYield::PerTick(cell, progress, progress.UserBuffs.miningMultiplayer);
    tickTime = tick;
    resourcePerSecond = tickTime > 0 ? resourcePerTick / tickTime : 0;
}
