#pragma once
#include "core/records/MineIncomeInfo.h"
#include "core/registry/ResourceRegistry.h"

#include <algorithm>
#include <vector>

struct MiningIncome {
    // Fresh: one entry per resource, in the registry's income order (diamond dust before ender essence,
    // as the save always had it).
    std::vector<MineIncomeInfo> MineIncomeInfos = Fresh();

    static std::vector<MineIncomeInfo> Fresh()
    {
        std::vector<const ResourceRow*> rows;
        for (const ResourceRow& row : ResourceRegistry::Rows()) rows.push_back(&row);
        std::stable_sort(rows.begin(), rows.end(),
                         [](const ResourceRow* a, const ResourceRow* b) { return a->incomeOrder < b->incomeOrder; });
        std::vector<MineIncomeInfo> infos;
        for (const ResourceRow* row : rows) infos.emplace_back(row->value);
        return infos;
    }

    // The first entry of the type, or null (core/records/MiningRecordsOperations.cpp).
    MineIncomeInfo* GetMineIncomeInfo(::ResourceType type);

    template <class Self, class V> static void Visit(Self& self, V& v) { v("MineIncomeInfos", self.MineIncomeInfos); }
    bool operator==(const MiningIncome&) const = default;
};
