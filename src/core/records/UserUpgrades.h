#pragma once
#include "core/records/Upgrade.h"

#include <vector>

struct UserUpgrades {
    // Fresh: the entries every player starts with (61 with today's registries), all at level 0 with value 1.
    std::vector<Upgrade> Upgrades = FreshUpgrades();

    static std::vector<Upgrade> FreshUpgrades();

    // Operations live in core/records/UserUpgradesOperations.cpp.
    // The entry with all four keys, or null.
    Upgrade* Find(::UpgradeType type, ::MobType mob, ::PotionType potion, ::UpgradeRoomType room);
    const Upgrade* Find(::UpgradeType type, ::MobType mob, ::PotionType potion, ::UpgradeRoomType room) const;
    // The value of that entry: 1 until bought, and 1 when the list has no such entry.
    double GetUpgradeMultiplierByType(::UpgradeType type, ::MobType mob, ::PotionType potion,
                                      ::UpgradeRoomType room) const;

    template <class Self, class V> static void Visit(Self& self, V& v) { v("Upgrades", self.Upgrades); }
    bool operator==(const UserUpgrades&) const = default;
};
