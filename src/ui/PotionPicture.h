#pragma once
#include "platform/Math.h"

#include <string>

// What the not-enough-funds pop-up needs of a potion kind to draw it: the first colour of its impact
// gradient (liquid and backdrop), its buff picture and its bottle, as the potions panel shows it.
struct PotionPicture {
    Color color = Color::White();
    std::string buffSprite;
    std::string bottleSprite;
};
