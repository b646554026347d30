#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ScopedStatic.h"

#include <vector>

class GameObject;
class RecipeElement;
class RecipeController;

// The recipe book's views. The scene makes as many as the recipe catalogue needs: a recipe view per
// recipe and an ingredient view per ingredient of them all.
class RecipesPoolController : public Component {
public:
    static inline SceneScoped<Ref<RecipesPoolController>> Instance;

    GameObject* RecipesPoolContainer = nullptr;
    std::vector<Ref<RecipeController>> RecipesPool;
    GameObject* RecipeElementsPoolContainer = nullptr;
    std::vector<Ref<RecipeElement>> RecipeElementsPool;

    // The last free view, now a child of `parent`; null when none is left.
    RecipeController* GetFreeRecipe(GameObject& parent);
    RecipeElement* GetFreeRecipeElement(GameObject& parent);
    void SendRecipeToPool(RecipeController& view);
    void SendRecipeElementToPool(RecipeElement& view);

protected:
    void Awake() override;
    void OnDestroy() override;
};
