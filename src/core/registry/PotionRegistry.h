#pragma once
#include "core/Enums.h"
#include "core/registry/ContentRegistry.h"

#include <array>
#include <string>
#include <vector>

// A potion kind: its stored value and the name of its art ("potion/EarningDouble") and texts
// ("potion_EarningDouble", where its display name is). `None` (8) is no potion but a stored value: every
// record holds it in its upgrade list, so it keeps its number and a new potion takes the next free one.
struct PotionRow {
    PotionType value;
    std::string name;

    static std::vector<PotionRow> BuiltIn();
    static constexpr std::array<EnumEntry<PotionType>, 0> kBefore{};
    static constexpr std::array<EnumEntry<PotionType>, 1> kAfter{{{PotionType::None, "None"}}};
};

using PotionRegistry = ContentRegistry<PotionRow>;
