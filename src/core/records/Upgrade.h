/*
 * Holds one upgrade's value, price and level beside the four keys that tell it from other entries.
 * The constructors set only the keys, leaving the numbers at their defaults.
 */
#pragma once
#include "core/Enums.h"
#include "core/SaturatingInt.h"
#include "platform/Event.h"
#include "platform/ScopedStatic.h"

// One upgrade entry of the player (also one level-table row of the catalogue), identified by its four keys.
struct Upgrade {
    double value = 1;
    double upgradePrice = 0;
    int level = 0;
    ::UpgradeType UpgradeType = ::UpgradeType::None;
    ::MobType MobType = ::MobType::None;
    ::PotionType PotionType = ::PotionType::None;
    ::UpgradeRoomType UpgradeRoomType = ::UpgradeRoomType::Main;

    // Raised after every level-up.
    static inline SceneScoped<Event<>> onLevelUp;

    // Changes the level only; value and upgradePrice stay as they were. The event is shared by all
    // entries and has no argument, so a listener can't tell from it which entry went up.
    void LevelUp()
    {
        SaturatingInt::Increment(level);
        onLevelUp.Raise();
    }

    Upgrade() = default;
    Upgrade(::UpgradeType type, ::UpgradeRoomType room, ::MobType mob, ::PotionType potion)
        : UpgradeType(type), MobType(mob), PotionType(potion), UpgradeRoomType(room)
    {
    }
    // The type of the third argument picks the overload: a mob leaves the potion key at None, a
    // potion leaves the mob key at None.
    Upgrade(::UpgradeType type, ::UpgradeRoomType room, ::MobType mob) : Upgrade(type, room, mob, ::PotionType::None) {}
    Upgrade(::UpgradeType type, ::UpgradeRoomType room, ::PotionType potion)
        : Upgrade(type, room, ::MobType::None, potion)
    {
    }

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("value", self.value);
        v("upgradePrice", self.upgradePrice);
        v("level", self.level);
        v("UpgradeType", self.UpgradeType);
        v("MobType", self.MobType);
        v("PotionType", self.PotionType);
        v("UpgradeRoomType", self.UpgradeRoomType);
    }
    bool operator==(const Upgrade&) const = default;
};
