/*
 * Ties each resource to its name, wallet member and income place. Row order and incomeOrder part
 * at the end: EnderEssence is the seventh row with order 8, DiamondDust the eighth with order 7.
 */
#include "core/registry/ResourceRegistry.h"

std::vector<ResourceRow> ResourceRow::BuiltIn()
{
    using M = MiningCurrency;
    return {
        {ResourceType::Bonemeal, "Bonemeal", &M::DrySlime, 1},
        {ResourceType::DrySlime, "DrySlime", &M::Bonemeal, 2},
        {ResourceType::Coal, "Coal", &M::Coal, 3},
        {ResourceType::LapisCrumbles, "LapisCrumbles", &M::LapisCrumbles, 4},
        {ResourceType::IronPowder, "IronPowder", &M::IronPowder, 5},
        {ResourceType::GoldDust, "GoldDust", &M::GoldDust, 6},
        {ResourceType::EnderEssence, "EnderEssence", &M::EnderEssence, 8},
        {ResourceType::DiamondDust, "DiamondDust", &M::DiamondDust, 7},
    };
}
