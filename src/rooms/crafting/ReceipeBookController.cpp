/*
 * Fills the recipe book by walking the catalogue in its order and asking the pool for one view per
 * recipe. The pool must have collected its views before this runs; a recipe that gets no view is
 * skipped.
 */
#include "rooms/crafting/ReceipeBookController.h"

#include "rooms/crafting/ReceipeDatabase.h"
#include "rooms/crafting/ReceipesPoolController.h"
#include "rooms/crafting/RecipeController.h"

void ReceipeBookController::Start()
{
    Initialize();
}

// Adds to what the container already holds: a second call would take another view for each recipe.
void ReceipeBookController::Initialize()
{
    if (const auto& catalogue = ReceipeDatabase::Instance())
        for (const PotionReceipe& recipe : catalogue->Receipes) InstantiateRecipe(recipe);
}

void ReceipeBookController::InstantiateRecipe(const PotionReceipe& recipe)
{
    auto* pool = ReceipesPoolController::Instance.get();
    RecipeController* view = pool && receiptsContainer ? pool->GetFreeRecipe(*receiptsContainer) : nullptr;
    if (view) view->InitializeRecipe(recipe);
}
