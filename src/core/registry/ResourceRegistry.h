#pragma once
#include "core/Enums.h"
#include "core/SmartValue.h"
#include "core/records/MiningCurrency.h"
#include "core/registry/ContentRegistry.h"

#include <array>
#include <string>
#include <vector>

// A mined resource: its value, the name of its art and catalogue entry, where the wallet holds it and
// its place in a fresh record's income list. `None` (0) is "nothing chosen" and has an icon of its own.
struct ResourceRow {
    ResourceType value;
    std::string name;
    // The wallet's member (a stored key); Bonemeal and DrySlime are crossed, as saved records hold them.
    SmartValue<double> MiningCurrency::*wallet = nullptr;
    // Fresh records list diamond dust's income before ender essence's; the save has always had it so.
    int incomeOrder = 0;

    static std::vector<ResourceRow> BuiltIn();
    static constexpr std::array<EnumEntry<ResourceType>, 1> kBefore{{{ResourceType::None, "None"}}};
    static constexpr std::array<EnumEntry<ResourceType>, 0> kAfter{};
};

using ResourceRegistry = ContentRegistry<ResourceRow>;
