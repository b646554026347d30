#pragma once
#include "core/records/Upgrade.h"

#include <vector>

struct UserUpgrades {
    // Fresh: the 61 entries every player starts with, all at level 0 with value 1.
    std::vector<Upgrade> Upgrades = FreshUpgrades();

    static std::vector<Upgrade> FreshUpgrades();

    template <class Self, class V> static void Visit(Self& self, V& v) { v("Upgrades", self.Upgrades); }
    bool operator==(const UserUpgrades&) const = default;
};
