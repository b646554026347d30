#pragma once
#include "core/records/Resource.h"

#include <vector>

struct MiningInfo {
    float delayBetweenTick = 1;
    // Fresh: None unlocked, then every resource kind in enumeration order, locked.
    std::vector<Resource> Resources{
        {ResourceType::None, true},      {ResourceType::Bonemeal, false},      {ResourceType::DrySlime, false},
        {ResourceType::Coal, false},     {ResourceType::LapisCrumbles, false}, {ResourceType::IronPowder, false},
        {ResourceType::GoldDust, false}, {ResourceType::EnderEssence, false},  {ResourceType::DiamondDust, false},
    };

    // The first entry of the type, or null (core/records/MiningRecordsOperations.cpp).
    Resource* GetResource(ResourceType type);

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("delayBetweenTick", self.delayBetweenTick);
        v("Resources", self.Resources);
    }
    bool operator==(const MiningInfo&) const = default;
};
