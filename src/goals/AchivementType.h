/*
 * Defines the ways an achievement can be earned and the names that go with them for the enum
 * helpers.
 */
#pragma once
#include "core/EnumExtensions.h"

#include <array>
#include <cstdint>

// How an achievement is earned.
enum class AchivementType : int32_t {
    None = 0,
    MobDefeated = 1,
    ChapterUnlocked = 2,
    ResourceUnlocked = 3,
    PotionUnlocked = 4
};

// A new value needs an entry here and a larger array size; surplus entries would not compile.
template <> struct EnumTable<AchivementType> {
    static constexpr std::array<EnumEntry<AchivementType>, 5> entries{{
        {AchivementType::None, "None"},
        {AchivementType::MobDefeated, "MobDefeated"},
        {AchivementType::ChapterUnlocked, "ChapterUnlocked"},
        {AchivementType::ResourceUnlocked, "ResourceUnlocked"},
        {AchivementType::PotionUnlocked, "PotionUnlocked"},
    }};
};
