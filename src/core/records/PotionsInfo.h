#pragma once
#include "core/Enums.h"

#include <vector>

// The potion kinds that have become craftable.
struct PotionsInfo {
    std::vector<PotionType> unlockedPotions;

    template <class Self, class V> static void Visit(Self& self, V& v) { v("unlockedPotions", self.unlockedPotions); }
    bool operator==(const PotionsInfo&) const = default;
};
