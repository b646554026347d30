#pragma once
#include "core/Catalogue.h"
#include "rooms/crafting/PotionReceipe.h"

#include <memory>
#include <string>
#include <vector>

// The recipe catalogue. Each recipe has a set of resource kinds of its own, so the slots of the table
// name at most one recipe.
class ReceipeDatabase : public Catalogue<ReceipeDatabase> {
public:
    static constexpr const char* kWrongReceipe = "Wrong Receipe";
    static constexpr const char* kCraftingSuccess = "Crafting Success! Crafted: ";

    std::vector<PotionReceipe> Receipes;

    // Throws CatalogueError naming the file and the recipe: no ingredients, an ingredient None or costing
    // less than one unit, the output None, or the same set of kinds as an earlier recipe.
    static std::shared_ptr<ReceipeDatabase> FromJsonText(const std::string& text, const std::string& source);

    // The recipe whose ingredient kinds are exactly `types`, in any order (repeated kinds count); null
    // when there is none.
    const PotionReceipe* FindReceipe(const std::vector<ResourceType>& types) const;
    // Matches the slots' kinds: false with "Wrong Receipe" in the game log when nothing matches; otherwise
    // `potion` is the output and `matched` (when given) the recipe, and the result is its price check.
    bool GetPotionByReceipe(const std::vector<ResourceType>& types, PotionType& potion,
                            const PotionReceipe** matched = nullptr) const;
    // True when the wallet holds every ingredient at least once; otherwise opens the no-resource prompt
    // for the last short ingredient with its shortfall. `ingredients` gets the recipe's list.
    static bool GetPotionPrice(const PotionReceipe& recipe, std::vector<ResourceToCraft>& ingredients);
    // The recipes using `resource` whose kinds are all unlocked for mining and whose potion is not yet
    // unlocked, in catalogue order.
    bool UserCanCraft(ResourceType resource, std::vector<const PotionReceipe*>& recipes) const;
};
