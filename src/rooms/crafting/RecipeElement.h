#pragma once
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Image;
class Text;

// One ingredient in the recipe book: the resource's icon and how many units one potion costs.
class RecipeElement : public Component {
public:
    Ref<Image> resourceImage;
    Ref<Text> resourceCountText;

    void Initialize(ResourceType type, double count);
};
