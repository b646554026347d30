#pragma once
#include "core/Enums.h"

#include <string>
#include <vector>

// Enumeration names as the art and sound files spell them ("Slime", "First", "Coal", "open"); families,
// resources and potions are their registries' names (core/registry).
// Empty for values without a name (None, LastType, NextTier and out-of-range values).
class ArtNames {
public:
    static std::string Family(MobType type);
    static std::string Tier(MobTier tier);
    static std::string Resource(ResourceType type); // "None" included: it has an icon too
    static std::string Potion(PotionType type);     // "None" excluded
    static std::string Sound(SoundType type);       // "none" included

    // Every family of the registry, in its order.
    static std::vector<MobType> Families();
    static constexpr MobTier kTiers[] = {MobTier::First,  MobTier::Second, MobTier::Third,
                                         MobTier::Fourth, MobTier::Fifth,  MobTier::Last};
};
