/*
 * Fills one recipe view: the potion's colour, buff picture and name, then one pooled ingredient
 * view per entry in recipe order. RecipeElements only grows here, so filling the same view twice
 * would add the ingredients again.
 */
#include "rooms/crafting/RecipeController.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "rooms/crafting/PotionRecipe.h"
#include "rooms/crafting/PotionsDatabase.h"
#include "rooms/crafting/RecipeElement.h"
#include "rooms/crafting/RecipesPoolController.h"
#include "ui/LocalizationService.h"

bool RecipeController::InitializeRecipe(const PotionRecipe& recipe)
{
    if (const PotionSO* kind = PotionsDatabase::Find(recipe.outPotion)) {
        if (WaterImage) WaterImage->color = kind->LiquidColor();
        if (BG) BG->color = kind->LiquidColor();
        if (BuffImage) BuffImage->sprite = kind->BuffImage;
    }
    if (PotionName) PotionName->text = LocalizationService::PotionName(recipe.outPotion);
    bool complete = true;
    // AddElement stands before the && so that it runs for every ingredient even after one has
    // failed; the other way round, the first missing view would stop the rest.
    for (const ResourceToCraft& ingredient : recipe.resourceTypes)
        complete = AddElement(ingredient.resourceType, ingredient.resourceCount) && complete;
    return complete;
}

bool RecipeController::AddElement(ResourceType type, int count)
{
    auto* pool = RecipesPoolController::Instance.get();
    RecipeElement* element =
        pool && RecipeElementsContainer ? pool->GetFreeRecipeElement(*RecipeElementsContainer) : nullptr;
    if (!element) return false;
    element->Initialize(type, count);
    RecipeElements.emplace_back(element);
    return true;
}
