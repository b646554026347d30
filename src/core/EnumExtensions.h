/*
 * Translates between enumeration values and their names. Each enumeration has an EnumTable
 * specialisation that either holds a fixed array or forwards to a registry, and Entries hides that
 * difference from the lookups. GetName and IsDefined search by value through Find, while Parse
 * searches by name. An enumeration without a specialisation does not compile, because the primary
 * template is only declared.
 */
#pragma once
#include "core/EnumEntry.h"
#include "core/Enums.h"
#include "core/registry/FamilyRegistry.h"
#include "core/registry/PotionRegistry.h"
#include "core/registry/ResourceRegistry.h"
#include "core/registry/RoomRegistry.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

// Declared members of each enumeration, in declaration order; specialised below. The kinds of content
// take theirs from their registry (core/registry), which a new entry joins.
template <class E> struct EnumTable;

class EnumExtensions {
public:
    // Array-backed tables can be searched in constant expressions. The registry-backed Entries
    // functions are not constexpr, so lookups on those enumerations happen at run time.
    template <class E> static constexpr std::span<const EnumEntry<E>> Entries()
    {
        // Picks the source at compile time: a table with an Entries() function is called, any
        // other must have a static `entries` array.
        if constexpr (requires { EnumTable<E>::Entries(); })
            return EnumTable<E>::Entries();
        else
            return EnumTable<E>::entries;
    }

    // Empty for a value that is not a declared member.
    template <class E> static constexpr std::string_view GetName(E value)
    {
        // An undeclared value, such as a bad integer cast from a save, gives an empty name instead
        // of a failure.
        const EnumEntry<E>* entry = Find(value);
        return entry ? entry->name : std::string_view{};
    }
    template <class E> static constexpr bool IsDefined(E value) { return Find(value) != nullptr; }
    // The match is exact and case-sensitive: "First" gives MobTier::First, "first" gives nullopt.
    // Callers must test the result before using it.
    template <class E> static constexpr std::optional<E> Parse(std::string_view name)
    {
        for (const auto& entry : Entries<E>())
            if (entry.name == name) return entry.value;
        return std::nullopt;
    }

private:
    // A linear scan in table order, so if two entries shared a value, the first one would supply
    // the name. The returned pointer refers to the table's own entry.
    template <class E> static constexpr const EnumEntry<E>* Find(E value)
    {
        for (const auto& entry : Entries<E>())
            if (entry.value == value) return &entry;
        return nullptr;
    }
};

template <> struct EnumTable<MobType> {
    static std::span<const EnumEntry<MobType>> Entries() { return FamilyRegistry::EnumEntries(); }
};

template <> struct EnumTable<MobTier> {
    // The size must follow the number of rows. Too many rows do not compile, but a size left too
    // large adds entries with value 0 and an empty name, which Parse would then match for an empty
    // text.
    static constexpr std::array<EnumEntry<MobTier>, 8> entries{{
        {MobTier::None, "None"},
        {MobTier::First, "First"},
        {MobTier::Second, "Second"},
        {MobTier::Third, "Third"},
        {MobTier::Fourth, "Fourth"},
        {MobTier::Fifth, "Fifth"},
        {MobTier::Last, "Last"},
        {MobTier::NextTier, "NextTier"},
    }};
};

template <> struct EnumTable<RoomType> {
    static std::span<const EnumEntry<RoomType>> Entries() { return RoomRegistry::EnumEntries(); }
};

template <> struct EnumTable<ResourceType> {
    static std::span<const EnumEntry<ResourceType>> Entries() { return ResourceRegistry::EnumEntries(); }
};

template <> struct EnumTable<PotionType> {
    static std::span<const EnumEntry<PotionType>> Entries() { return PotionRegistry::EnumEntries(); }
};

template <> struct EnumTable<UpgradeType> {
    static constexpr std::array<EnumEntry<UpgradeType>, 16> entries{{
        {UpgradeType::None, "None"},
        {UpgradeType::IncreaseMaxOfflineCoins, "IncreaseMaxOfflineCoins"},
        {UpgradeType::IncreaseMaxOfflineGems, "IncreaseMaxOfflineGems"},
        {UpgradeType::IncreaseMaxOfflineTier1Resources, "IncreaseMaxOfflineTier1Resources"},
        {UpgradeType::IncreaseMaxOfflineTier2Resources, "IncreaseMaxOfflineTier2Resources"},
        {UpgradeType::IncreaseMaxOfflineTier3Resources, "IncreaseMaxOfflineTier3Resources"},
        {UpgradeType::IncreaseMaxMobsCount, "IncreaseMaxMobsCount"},
        {UpgradeType::BuyNewSpawnerCell, "BuyNewSpawnerCell"},
        {UpgradeType::IncreaseMaxMiningCellsCount, "IncreaseMaxMiningCellsCount"},
        {UpgradeType::BuyNewFightingCell, "BuyNewFightingCell"},
        {UpgradeType::BuyNewMobCell, "BuyNewMobCell"},
        {UpgradeType::IncreaseMaxSpawnerCellsIncome, "IncreaseMaxSpawnerCellsIncome"},
        {UpgradeType::IncreaseMaxMiningCellsIncome, "IncreaseMaxMiningCellsIncome"},
        {UpgradeType::IncreaseMaxFightingCellsDPS, "IncreaseMaxFightingCellsDPS"},
        {UpgradeType::IncreaseMaxPotionDuration, "IncreaseMaxPotionDurtaion"},
        {UpgradeType::IncreaseMaxPotionMultiplier, "IncreaseMaxPotionMultiplier"},
    }};
};

template <> struct EnumTable<UpgradeRoomType> {
    // This enumeration has no None member, so a zero value is named "Main".
    static constexpr std::array<EnumEntry<UpgradeRoomType>, 5> entries{{
        {UpgradeRoomType::Main, "Main"},
        {UpgradeRoomType::Mining, "Mining"},
        {UpgradeRoomType::Fighting, "Fighting"},
        {UpgradeRoomType::Crafting, "Crafting"},
        {UpgradeRoomType::Additional, "Additional"},
    }};
};

template <> struct EnumTable<SoundType> {
    // The member for no sound is lower-case "none" and sits at value 12, so a zero value is named
    // "open" and Parse of "None" finds nothing.
    static constexpr std::array<EnumEntry<SoundType>, 16> entries{{
        {SoundType::open, "open"},
        {SoundType::close, "close"},
        {SoundType::upgrade, "upgrade"},
        {SoundType::spawn, "spawn"},
        {SoundType::merge, "merge"},
        {SoundType::move, "move"},
        {SoundType::activateSpawner, "activateSpawner"},
        {SoundType::sell, "sell"},
        {SoundType::tick, "tick"},
        {SoundType::collect, "collect"},
        {SoundType::failure, "failure"},
        {SoundType::usePotion, "usePotion"},
        {SoundType::none, "none"},
        {SoundType::attack, "attack"},
        {SoundType::collectResource, "collectResource"},
        {SoundType::getDamage, "getDamage"},
    }};
};

template <> struct EnumTable<TASK_TYPE> {
    // The double underscore in COLLECT__EXP is part of the name; text with a single one is not
    // found.
    static constexpr std::array<EnumEntry<TASK_TYPE>, 3> entries{{
        {TASK_TYPE::SPAWN_MOB, "SPAWN_MOB"},
        {TASK_TYPE::COLLECT_GOLD, "COLLECT_GOLD"},
        {TASK_TYPE::COLLECT__EXP, "COLLECT__EXP"},
    }};
};
