#pragma once
#include "core/records/MineIncomeInfo.h"

#include <vector>

struct MiningIncome {
    // Fresh: one entry per resource; diamond dust comes before ender essence, as the save always had it.
    std::vector<MineIncomeInfo> MineIncomeInfos{
        MineIncomeInfo(ResourceType::Bonemeal),    MineIncomeInfo(ResourceType::DrySlime),
        MineIncomeInfo(ResourceType::Coal),        MineIncomeInfo(ResourceType::LapisCrumbles),
        MineIncomeInfo(ResourceType::IronPowder),  MineIncomeInfo(ResourceType::GoldDust),
        MineIncomeInfo(ResourceType::DiamondDust), MineIncomeInfo(ResourceType::EnderEssence),
    };

    // The first entry of the type, or null (core/records/MiningRecordsOperations.cpp).
    MineIncomeInfo* GetMineIncomeInfo(::ResourceType type);

    template <class Self, class V> static void Visit(Self& self, V& v) { v("MineIncomeInfos", self.MineIncomeInfos); }
    bool operator==(const MiningIncome&) const = default;
};
