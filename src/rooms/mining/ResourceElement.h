#pragma once
#include "core/Enums.h"
#include "core/records/Currency.h"
#include "platform/Math.h"

#include <string>

// One resource kind of the catalogue. Pictures are sprite ids resolved by the scene's art.
struct ResourceElement {
    ResourceType resourceType = ResourceType::None;
    std::string sprite;  // the icon
    std::string texture; // the block shown on a mining cell; empty for None
    // Coins or gems, never both; empty for None, which is unlocked from the start.
    Currency unlockPrice = NoPrice();
    Color ResourceGlowColor;
    float resourceMineTick = 1; // seconds, at least 1

    static Currency NoPrice()
    {
        Currency price;
        price.Coins._value = 0;
        price.Gems._value = 0;
        return price;
    }
};
