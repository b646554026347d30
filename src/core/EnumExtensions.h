/*
 * Gives enumerations compile-time tables of names and optional descriptions, and converts between
 * value and text by searching them. Each EnumTable specialisation lists the members of one
 * enumeration; Entries exposes that list, Find looks up a value for GetName, IsDefined and
 * GetAttribute, and Parse looks up a name. A member added to Enums.h but not to its table counts
 * as undeclared: it has no name, and Parse cannot produce it.
 */
#pragma once
#include "core/Enums.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

// One declared member of an enumeration: its value, its name (also used as text, e.g. in mob ids) and
// the optional description attached to it.
template <class E> struct EnumEntry {
    E value;
    // Views a string literal in the tables, so it stays valid for the whole run.
    std::string_view name;
    // Empty when a table row leaves it out, which GetAttribute reports as no description.
    std::string_view description = {};
};

// The text attached to an enumeration member; the display name of a potion kind, for instance.
struct DescriptionAttribute {
    std::string_view Description;
    bool operator==(const DescriptionAttribute&) const = default;
};

// Declared members of each enumeration, in declaration order; specialised below.
template <class E> struct EnumTable;

class EnumExtensions {
public:
    // EnumTable has no general definition, so an enumeration without a specialisation fails to
    // compile here instead of giving an empty list.
    template <class E> static constexpr std::span<const EnumEntry<E>> Entries() { return EnumTable<E>::entries; }

    // Empty for a value that is not a declared member.
    template <class E> static constexpr std::string_view GetName(E value)
    {
        const EnumEntry<E>* entry = Find(value);
        return entry ? entry->name : std::string_view{};
    }
    template <class E> static constexpr bool IsDefined(E value) { return Find(value) != nullptr; }
    // The match is exact, letter case included: for MobType "Slime" is found and "slime" gives
    // nullopt.
    template <class E> static constexpr std::optional<E> Parse(std::string_view name)
    {
        for (const auto& entry : Entries<E>())
            if (entry.name == name) return entry.value;
        return std::nullopt;
    }

    template <class Attribute, class E> static constexpr std::optional<Attribute> GetAttribute(E value)
    {
        // Any other attribute type stops compilation, so a wrong request cannot pass as a missing
        // description.
        static_assert(std::is_same_v<Attribute, DescriptionAttribute>, "members carry descriptions only");
        const EnumEntry<E>* entry = Find(value);
        // An undeclared value and a declared one without a description look the same to the
        // caller; PotionType::None is of the second kind.
        if (!entry || entry->description.empty()) return std::nullopt;
        return Attribute{entry->description};
    }
    template <class E> static constexpr std::optional<std::string_view> GetDescription(E value)
    {
        if (auto attribute = GetAttribute<DescriptionAttribute>(value)) return attribute->Description;
        return std::nullopt;
    }

private:
    // Searches by value instead of indexing, because a value need not equal its row's position:
    // MobType::LastType is the eleventh row but has the value 2147483647. The pointer leads into a
    // static table and stays valid.
    template <class E> static constexpr const EnumEntry<E>* Find(E value)
    {
        for (const auto& entry : Entries<E>())
            if (entry.value == value) return &entry;
        return nullptr;
    }
};

template <> struct EnumTable<MobType> {
    // Keep the array size equal to the number of rows. Too many rows do not compile, but a size
    // left too large adds rows with value 0 and an empty name, which Parse would then find for an
    // empty text.
    static constexpr std::array<EnumEntry<MobType>, 11> entries{{
        {MobType::None, "None"},
        {MobType::Slime, "Slime"},
        {MobType::Zombie, "Zombie"},
        {MobType::Skeleton, "Skeleton"},
        {MobType::Spider, "Spider"},
        {MobType::Creeper, "Creeper"},
        {MobType::Ember, "Ember"},
        {MobType::Vex, "Vex"},
        {MobType::Ender, "Ender"},
        {MobType::Stray, "Stray"},
        {MobType::LastType, "LastType"},
    }};
};

// NextTier counts as defined although its value is 2147483647, so IsDefined does not limit a tier
// to 0 through 6.
template <> struct EnumTable<MobTier> {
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

// Not interchangeable with UpgradeRoomType by number: 2 is Dungeon here and Fighting there, and 4
// is Loading here and Additional there.
template <> struct EnumTable<RoomType> {
    static constexpr std::array<EnumEntry<RoomType>, 5> entries{{
        {RoomType::Main, "Main"},
        {RoomType::Mining, "Mining"},
        {RoomType::Dungeon, "Dungeon"},
        {RoomType::Crafting, "Crafting"},
        {RoomType::Loading, "Loading"},
    }};
};

template <> struct EnumTable<ResourceType> {
    static constexpr std::array<EnumEntry<ResourceType>, 9> entries{{
        {ResourceType::None, "None"},
        {ResourceType::Bonemeal, "Bonemeal"},
        {ResourceType::DrySlime, "DrySlime"},
        {ResourceType::Coal, "Coal"},
        {ResourceType::LapisCrumbles, "LapisCrumbles"},
        {ResourceType::IronPowder, "IronPowder"},
        {ResourceType::GoldDust, "GoldDust"},
        {ResourceType::EnderEssence, "EnderEssence"},
        {ResourceType::DiamondDust, "DiamondDust"},
    }};
};

// The rows here carry descriptions apart from None. GetName gives "EarningDouble" where
// GetDescription gives "x2 Coins multiplier", and Parse looks at the name alone, so a description
// can be reworded without changing what is parsed.
template <> struct EnumTable<PotionType> {
    static constexpr std::array<EnumEntry<PotionType>, 9> entries{{
        {PotionType::EarningDouble, "EarningDouble", "x2 Coins multiplier"},
        {PotionType::EarningSpeed, "EarningSpeed", "x2 Coins Earning Speed"},
        {PotionType::DamageDouble, "DamageDouble", "x2 Mobs Damage"},
        {PotionType::DamageSpeed, "DamageSpeed", "x2 Mobs Attack Speed"},
        {PotionType::MiningDouble, "MiningDouble", "x2 Mining multiplier"},
        {PotionType::MiningSpeed, "MiningSpeed", "x2 Mining Speed"},
        {PotionType::DivideBossHealth, "DivideBossHealth", "Divide Boss Health"},
        {PotionType::FastTimeForward, "FastTimeForward", "Fast Forward 1 Hour"},
        {PotionType::None, "None"},
    }};
};

// Text to be parsed must repeat these names letter for letter, as in IncreaseMaxPotionDurtaion;
// changing a name here changes what Parse accepts.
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
        {UpgradeType::IncreaseMaxPotionDurtaion, "IncreaseMaxPotionDurtaion"},
        {UpgradeType::IncreaseMaxPotionMultiplier, "IncreaseMaxPotionMultiplier"},
    }};
};

template <> struct EnumTable<UpgradeRoomType> {
    static constexpr std::array<EnumEntry<UpgradeRoomType>, 5> entries{{
        {UpgradeRoomType::Main, "Main"},
        {UpgradeRoomType::Mining, "Mining"},
        {UpgradeRoomType::Fighting, "Fighting"},
        {UpgradeRoomType::Crafting, "Crafting"},
        {UpgradeRoomType::Additional, "Additional"},
    }};
};

// These names start in lower case, so "Open" is not found while "open" is.
template <> struct EnumTable<SoundType> {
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

// COLLECT__EXP has two underscores, and a text with one does not match.
template <> struct EnumTable<TASK_TYPE> {
    static constexpr std::array<EnumEntry<TASK_TYPE>, 3> entries{{
        {TASK_TYPE::SPAWN_MOB, "SPAWN_MOB"},
        {TASK_TYPE::COLLECT_GOLD, "COLLECT_GOLD"},
        {TASK_TYPE::COLLECT__EXP, "COLLECT__EXP"},
    }};
};
