/*
 * Gathers the counters under a container once, in Awake, and serves lookups and label resets from
 * that list. Children without a counter component are skipped, and a child added later is not
 * found until Awake runs again.
 */
#include "rooms/mining/ResourcesDisplayInfo.h"

#include "economy/DisplayIncome.h"
#include "platform/GameObject.h"
#include "rooms/mining/DisplayResourcesCount.h"

void ResourcesDisplayInfo::Awake()
{
    InfoList.clear();
    if (!InfoContainer) return;
    for (GameObject* child : InfoContainer->children())
        if (auto* counter = child->GetComponent<DisplayResourcesCount>()) InfoList.emplace_back(counter);
}

DisplayResourcesCount* ResourcesDisplayInfo::ResourceInfo(ResourceType type) const
{
    for (const auto& counter : InfoList)
        if (counter && counter->resourceType == type) return counter.get();
    return nullptr;
}

void ResourcesDisplayInfo::DisableOnIncomeDisplayers()
{
    for (const auto& counter : InfoList) {
        // A Ref in the list can be empty, so it is tested before its labels are reached.
        if (!counter) continue;
        for (const auto& label : counter->DisplayIncomes)
            if (label) label->Disable();
    }
}
