/*
 * Lists the ways to earn an achievement and pairs each value with its name for generic enum code.
 */
#pragma once
#include "core/EnumExtensions.h"

#include <array>
#include <cstdint>

// How an achievement is earned.
enum class AchievementType : int32_t {
    None = 0,
    MobDefeated = 1,
    ChapterUnlocked = 2,
    ResourceUnlocked = 3,
    PotionUnlocked = 4
};

// Written by hand, not derived from the enum: a new enumerator needs an entry here and a larger
// array count.
template <> struct EnumTable<AchievementType> {
    static constexpr std::array<EnumEntry<AchievementType>, 5> entries{{
        {AchievementType::None, "None"},
        {AchievementType::MobDefeated, "MobDefeated"},
        {AchievementType::ChapterUnlocked, "ChapterUnlocked"},
        {AchievementType::ResourceUnlocked, "ResourceUnlocked"},
        {AchievementType::PotionUnlocked, "PotionUnlocked"},
    }};
};
