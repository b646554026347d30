#pragma once
#include "core/Catalogue.h"
#include "rooms/crafting/PotionRecipe.h"

#include <memory>
#include <string>
#include <vector>

// The recipe catalogue. Each recipe has a set of resource kinds of its own, so the slots of the table
// name at most one recipe.
class RecipeDatabase : public Catalogue<RecipeDatabase> {
public:
    static constexpr const char* kWrongRecipe = "Wrong Receipe";
    static constexpr const char* kCraftingSuccess = "Crafting Success! Crafted: ";

    std::vector<PotionRecipe> Recipes;

    // Throws CatalogueError naming the file and the recipe: no ingredients, an ingredient None or costing
    // less than one unit, the output None, or the same set of kinds as an earlier recipe.
    static std::shared_ptr<RecipeDatabase> FromJsonText(const std::string& text, const std::string& source);

    // The recipe whose ingredient kinds are exactly `types`, in any order (repeated kinds count); null
    // when there is none.
    const PotionRecipe* FindRecipe(const std::vector<ResourceType>& types) const;
    // Matches the slots' kinds: false with "Wrong Receipe" in the game log when nothing matches; otherwise
    // `potion` is the output and `matched` (when given) the recipe, and the result is its price check.
    bool GetPotionByRecipe(const std::vector<ResourceType>& types, PotionType& potion,
                           const PotionRecipe** matched = nullptr) const;
    // True when the wallet holds every ingredient at least once; otherwise opens the no-resource prompt
    // for the last short ingredient with its shortfall. `ingredients` gets the recipe's list.
    static bool GetPotionPrice(const PotionRecipe& recipe, std::vector<ResourceToCraft>& ingredients);
    // The recipes using `resource` whose kinds are all unlocked for mining and whose potion is not yet
    // unlocked, in catalogue order.
    bool UserCanCraft(ResourceType resource, std::vector<const PotionRecipe*>& recipes) const;
};
