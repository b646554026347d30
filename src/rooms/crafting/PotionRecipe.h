#pragma once
#include "core/Enums.h"

#include <vector>

// One ingredient of a recipe: how many units of a resource one potion costs.
struct ResourceToCraft {
    ResourceType resourceType = ResourceType::None;
    int resourceCount = 0;
    bool operator==(const ResourceToCraft&) const = default;
};

// One recipe: its ingredients in authored order and the potion kind it brews.
struct PotionRecipe {
    std::vector<ResourceToCraft> resourceTypes;
    PotionType outPotion = PotionType::None;

    // The ingredients' resource kinds, in list order.
    std::vector<ResourceType> resourcesToCraft() const;
    // The kinds sorted by enumeration value: two recipes with the same key match the same slots.
    std::vector<ResourceType> MatchKey() const;
    static std::vector<ResourceType> MatchKey(std::vector<ResourceType> kinds);
};
