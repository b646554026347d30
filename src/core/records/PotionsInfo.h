#pragma once
#include "core/Enums.h"

#include <algorithm>
#include <vector>

// The potion kinds that have become craftable.
struct PotionsInfo {
    std::vector<PotionType> unlockedPotions;

    // Appends the kind (also one already listed: the list keeps every unlock).
    void UnlockPotion(PotionType type) { unlockedPotions.push_back(type); }
    bool IsPotionUnlocked(PotionType type) const
    {
        return std::find(unlockedPotions.begin(), unlockedPotions.end(), type) != unlockedPotions.end();
    }

    template <class Self, class V> static void Visit(Self& self, V& v) { v("unlockedPotions", self.unlockedPotions); }
    bool operator==(const PotionsInfo&) const = default;
};
