#pragma once
#include "core/Enums.h"
#include "core/registry/ContentRegistry.h"

#include <array>
#include <string>
#include <vector>

// A mob family: its stored value, the name its art, catalogue ids ("SlimeFirst"), texts ("family_Slime")
// and bosses ("SlimeBoss") are made from, and the tint of its merge particles.
struct FamilyRow {
    MobType value;
    std::string name;
    std::array<float, 4> particles{1, 1, 1, 1};

    static std::vector<FamilyRow> BuiltIn();
    static constexpr std::array<EnumEntry<MobType>, 1> kBefore{{{MobType::None, "None"}}};
    static constexpr std::array<EnumEntry<MobType>, 1> kAfter{{{MobType::LastType, "LastType"}}};
};

// Families in catalogue order: merges go up the tiers of one, the dungeon's chapters follow them.
using FamilyRegistry = ContentRegistry<FamilyRow>;
