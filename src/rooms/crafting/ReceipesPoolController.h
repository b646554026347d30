#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ScopedStatic.h"

#include <vector>

class GameObject;
class ReceipeElement;
class RecipeController;

// The recipe book's views. The scene makes as many as the recipe catalogue needs: a recipe view per
// recipe and an ingredient view per ingredient of them all.
class ReceipesPoolController : public Component {
public:
    static inline SceneScoped<Ref<ReceipesPoolController>> Instance;

    GameObject* ReceipesPoolContainer = nullptr;
    std::vector<Ref<RecipeController>> ReceipesPool;
    GameObject* ReceipeElementsPoolContainer = nullptr;
    std::vector<Ref<ReceipeElement>> ReceipeElementsPool;

    // The last free view, now a child of `parent`; null when none is left.
    RecipeController* GetFreeRecipe(GameObject& parent);
    ReceipeElement* GetFreeRecipeElement(GameObject& parent);
    void SendRecipeToPool(RecipeController& view);
    void SendRecipeElementToPool(ReceipeElement& view);

protected:
    void Awake() override;
    void OnDestroy() override;
};
