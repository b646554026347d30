#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

#include <string>

// Anything drawn in the interface; catches the pointer when raycastTarget is set.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
};

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    std::string sprite; // texture id; empty draws a plain rectangle in `color`
    Type type = Type::Simple;
    float fillAmount = 1; // horizontal fill from the left when Filled
    bool preserveAspect = false;
    // Sliced: the sprite's outer sliceBorder pixels are its frame, drawn slicePixelSize reference pixels
    // to a sprite pixel while the middle stretches. 0 stretches the whole sprite.
    int sliceBorder = 0;
    float slicePixelSize = 2;
};
