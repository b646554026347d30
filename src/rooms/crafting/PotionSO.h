#pragma once
#include "core/Enums.h"
#include "platform/Math.h"

#include <string>

// One potion kind of the catalogue. Pictures are sprite ids resolved by the scene's art.
struct PotionSO {
    ::PotionType PotionType = ::PotionType::None;
    std::string BuffImage;   // the buff icon
    std::string modelSprite; // the bottle the crafting table shows on its end spot
    // First key: the liquid, which also tints the potion's buttons; second key: the foam.
    Color PotionImpactGradient[2] = {Color::White(), Color::White()};

    Color LiquidColor() const { return PotionImpactGradient[0]; }
    Color FoamColor() const { return PotionImpactGradient[1]; }
    // The display name is the text tables' ("potion_" + the registry's name), never kept here.
};
