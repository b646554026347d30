/*
 * Fixes the integer behind each kind the game stores. Since saved data holds these integers,
 * renumbering or reusing one would change the meaning of existing saves, whereas renaming a member
 * leaves them intact. A new member needs an unused number and an entry in the table that
 * EnumExtensions searches.
 */
#pragma once
#include <cstdint>

// Saved as 32-bit integers; the values are part of the save format.
enum class MobType : int32_t {
    None = 0,
    Slime = 1,
    Zombie = 2,
    Skeleton = 3,
    Spider = 4,
    Creeper = 5,
    Ember = 6,
    Vex = 7,
    Ender = 8,
    Stray = 9,
    // The largest int32_t, far from the real kinds: it is no count or array size, and adding 1 to
    // it as an int32_t overflows.
    LastType = 2147483647
};

enum class MobTier : int32_t {
    None = 0,
    First = 1,
    Second = 2,
    Third = 3,
    Fourth = 4,
    Fifth = 5,
    Last = 6,
    NextTier = 2147483647
};

enum class RoomType : int32_t { Main = 0, Mining = 1, Dungeon = 2, Crafting = 3, Loading = 4 };

enum class ResourceType : int32_t {
    None = 0,
    Bonemeal = 1,
    DrySlime = 2,
    Coal = 3,
    LapisCrumbles = 4,
    IronPowder = 5,
    GoldDust = 6,
    EnderEssence = 7,
    DiamondDust = 8
};

enum class PotionType : int32_t {
    // Zero is a real potion here and None is 8, so a zeroed field does not mean "no potion".
    EarningDouble = 0,
    EarningSpeed = 1,
    DamageDouble = 2,
    DamageSpeed = 3,
    MiningDouble = 4,
    MiningSpeed = 5,
    DivideBossHealth = 6,
    FastTimeForward = 7,
    None = 8
};

enum class UpgradeType : int32_t {
    None = 0,
    IncreaseMaxOfflineCoins = 1,
    IncreaseMaxOfflineGems = 2,
    IncreaseMaxOfflineTier1Resources = 3,
    IncreaseMaxOfflineTier2Resources = 4,
    IncreaseMaxOfflineTier3Resources = 5,
    IncreaseMaxMobsCount = 6,
    BuyNewSpawnerCell = 7,
    IncreaseMaxMiningCellsCount = 8,
    BuyNewFightingCell = 9,
    BuyNewMobCell = 10,
    IncreaseMaxSpawnerCellsIncome = 11,
    IncreaseMaxMiningCellsIncome = 12,
    IncreaseMaxFightingCellsDPS = 13,
    IncreaseMaxPotionDuration = 14,
    IncreaseMaxPotionMultiplier = 15
};

// Numbered apart from RoomType: 2 is Fighting here but Dungeon there, so convert by name and not
// by cast.
enum class UpgradeRoomType : int32_t { Main = 0, Mining = 1, Fighting = 2, Crafting = 3, Additional = 4 };

enum class SoundType : int32_t {
    open = 0,
    close = 1,
    upgrade = 2,
    spawn = 3,
    merge = 4,
    move = 5,
    activateSpawner = 6,
    sell = 7,
    tick = 8,
    collect = 9,
    failure = 10,
    usePotion = 11,
    none = 12,
    attack = 13,
    collectResource = 14,
    getDamage = 15
};

// Kind of goal of a daily task; saved as its integer value.
enum class TASK_TYPE : int32_t { SPAWN_MOB = 0, COLLECT_GOLD = 1, COLLECT__EXP = 2 };
