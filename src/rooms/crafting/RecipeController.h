#pragma once
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Ref.h"

#include <vector>

class GameObject;
class Image;
class RecipeElement;
class Text;
struct PotionRecipe;

// One recipe in the recipe book: the potion it brews and its ingredients in recipe order.
class RecipeController : public Component {
public:
    Ref<Image> WaterImage;
    Ref<Image> BuffImage;
    Ref<Image> BG;
    Ref<Text> PotionName;
    GameObject* RecipeElementsContainer = nullptr;
    std::vector<Ref<RecipeElement>> RecipeElements;
    GameObject* LockedContainer = nullptr; // left as the scene made it

    // False when the pool had no ingredient view left for one of them.
    bool InitializeRecipe(const PotionRecipe& recipe);
    bool AddElement(ResourceType type, int count);
};
