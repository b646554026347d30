#pragma once
#include "platform/Math.h"

class Button;
class GameObject;
class Image;
class Text;

// The main room's spawn button "SpawnButton": the picture of the kind it buys ("MobImage") and the price
// of the next spawn beside a coin ("MobPriceText").
class SpawnButtonTemplate {
public:
    static constexpr const char* kName = "SpawnButton";

    struct Parts {
        Button* button = nullptr;
        Image* mobImage = nullptr;
        Text* priceText = nullptr;
    };
    static Parts Build(GameObject& parent, Vec2 anchor, Vec2 size, Vec2 offset = {});
};
