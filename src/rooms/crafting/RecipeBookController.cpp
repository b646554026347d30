/*
 * Fills the recipe book at start by giving each catalogue recipe a view from the pool. A recipe
 * that gets no view is skipped, and calling Initialize again would take further views for the same
 * recipes.
 */
#include "rooms/crafting/RecipeBookController.h"

#include "rooms/crafting/RecipeController.h"
#include "rooms/crafting/RecipeDatabase.h"
#include "rooms/crafting/RecipesPoolController.h"

void RecipeBookController::Start()
{
    Initialize();
}

void RecipeBookController::Initialize()
{
    if (const auto& catalogue = RecipeDatabase::Instance())
        for (const PotionRecipe& recipe : catalogue->Recipes) InstantiateRecipe(recipe);
}

void RecipeBookController::InstantiateRecipe(const PotionRecipe& recipe)
{
    auto* pool = RecipesPoolController::Instance.get();
    RecipeController* view = pool && recipesContainer ? pool->GetFreeRecipe(*recipesContainer) : nullptr;
    if (view) view->InitializeRecipe(recipe);
}
