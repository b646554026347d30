#pragma once
#include "core/Enums.h"

// Mining rates of one resource.
struct MineIncomeInfo {
    ::ResourceType ResourceType = ::ResourceType::None;
    double resourcePerTick = 0;
    float tickTime = 0;
    double resourcePerSecond = 0;

    MineIncomeInfo() = default;
    explicit MineIncomeInfo(::ResourceType type) : ResourceType(type) {}

    // The rates are worked out by MiningYield::CalculateIncome (rooms/mining), which knows the catalogue.

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("ResourceType", self.ResourceType);
        v("resourcePerTick", self.resourcePerTick);
        v("tickTime", self.tickTime);
        v("resourcePerSecond", self.resourcePerSecond);
    }
    bool operator==(const MineIncomeInfo&) const = default;
};
