/*
 * Finds a resource's entry by linear search. The pointer leads into the record's own vector, so
 * adding entries there can leave it dangling.
 */
#include "core/records/MineIncomeInfo.h"
#include "core/records/MiningIncome.h"
#include "core/records/MiningInfo.h"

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
