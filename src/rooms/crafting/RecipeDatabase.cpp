/*
 * Loads the recipe catalogue from JSON and answers questions about it. ReadRecipe checks each
 * entry and FromJsonText refuses two with the same kinds, so FindRecipe can stop at the first
 * match. GetPotionByRecipe goes from the slots' kinds to a recipe and then to GetPotionPrice,
 * which reads the wallet but takes nothing from it. Both that check and UserCanCraft need
 * RuntimeDB::localUser and answer false without it.
 */
#include "rooms/crafting/RecipeDatabase.h"

#include "core/CatalogueReader.h"
#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "core/registry/PotionRegistry.h"
#include "rooms/crafting/PotionSO.h"
#include "ui/NoCurrencyController.h"

#include <algorithm>
#include <map>

namespace {
using Json = CatalogueReader::Json;

// Reads one entry, with place as its label in error messages. The label grows as more is known,
// from Receipes[2] to the same with the potion's name and then with resourceTypes[0], so a failure
// points at the exact ingredient.
PotionRecipe ReadRecipe(const CatalogueReader& reader, const Json& item, const std::string& place)
{
    PotionRecipe recipe;
    recipe.outPotion = reader.Enum<PotionType>(item, "outPotion", place);
    const std::string entry = place + " (" + std::string(EnumExtensions::GetName(recipe.outPotion)) + ")";
    if (recipe.outPotion == PotionType::None) reader.Fail(entry, "\"outPotion\" must be a potion, not None");
    const Json& ingredients = reader.Array(item, "resourceTypes", entry);
    if (ingredients.empty()) reader.Fail(entry, "a recipe needs at least one ingredient");
    for (size_t i = 0; i < ingredients.size(); ++i) {
        const std::string at = entry + " resourceTypes[" + std::to_string(i) + "]";
        ResourceToCraft ingredient;
        ingredient.resourceType = reader.Enum<ResourceType>(ingredients[i], "resourceType", at);
        if (ingredient.resourceType == ResourceType::None) reader.Fail(at, "an ingredient must be a resource");
        ingredient.resourceCount = reader.Int(ingredients[i], "resourceCount", at);
        // A count of 0 would make every wallet pay for no potion at all.
        if (ingredient.resourceCount < 1) reader.Fail(at, "\"resourceCount\" must be at least 1");
        recipe.resourceTypes.push_back(ingredient);
    }
    return recipe;
}
} // namespace

std::vector<ResourceType> PotionRecipe::resourcesToCraft() const
{
    std::vector<ResourceType> kinds;
    for (const ResourceToCraft& ingredient : resourceTypes) kinds.push_back(ingredient.resourceType);
    return kinds;
}

std::vector<ResourceType> PotionRecipe::MatchKey() const
{
    return MatchKey(resourcesToCraft());
}

// Sorting makes the order of the slots irrelevant while keeping repeats: kinds B, A, B become A,
// B, B, which differs from A, B. The argument is taken by value, so the caller's list keeps its
// order.
std::vector<ResourceType> PotionRecipe::MatchKey(std::vector<ResourceType> kinds)
{
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

std::shared_ptr<RecipeDatabase> RecipeDatabase::FromJsonText(const std::string& text, const std::string& source)
{
    CatalogueReader reader(source);
    const Json root = reader.Parse(text);
    const Json& items = reader.Array(root, "Receipes", "top level");
    auto database = std::make_shared<RecipeDatabase>();
    // Maps each sorted set of kinds to the index of the entry that first used it, so a clash can
    // name the earlier entry.
    std::map<std::vector<ResourceType>, size_t> keys;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string place = "Receipes[" + std::to_string(i) + "]";
        PotionRecipe recipe = ReadRecipe(reader, items[i], place);
        // Two recipes of one set would both match the same slots, and only the first could ever be brewed.
        const auto [earlier, fresh] = keys.emplace(recipe.MatchKey(), i);
        if (!fresh)
            reader.Fail(place, "the same set of resources as Receipes[" + std::to_string(earlier->second) + "]");
        database->Recipes.push_back(std::move(recipe));
    }
    return database;
}

const PotionRecipe* RecipeDatabase::FindRecipe(const std::vector<ResourceType>& types) const
{
    // The key is built once for the whole search. The result points into Recipes and stays valid
    // only while that vector is unchanged.
    const std::vector<ResourceType> key = PotionRecipe::MatchKey(types);
    for (const PotionRecipe& recipe : Recipes)
        if (recipe.MatchKey() == key) return &recipe;
    return nullptr;
}

bool RecipeDatabase::GetPotionByRecipe(const std::vector<ResourceType>& types, PotionType& potion,
                                       const PotionRecipe** matched) const
{
    potion = PotionType::None;
    if (matched) *matched = nullptr;
    const PotionRecipe* recipe = FindRecipe(types);
    if (!recipe) {
        GameLogger::Log(kWrongRecipe);
        return false;
    }
    // The outputs are set before the price check, so false with a potion other than None means the
    // recipe matched but cannot be paid for, while false with None means no match.
    potion = recipe->outPotion;
    if (matched) *matched = recipe;
    std::vector<ResourceToCraft> ingredients;
    const bool affordable = GetPotionPrice(*recipe, ingredients);
    GameLogger::Log(kCraftingSuccess + std::string(PotionRegistry::Name(potion)));
    return affordable;
}

bool RecipeDatabase::GetPotionPrice(const PotionRecipe& recipe, std::vector<ResourceToCraft>& ingredients)
{
    ingredients = recipe.resourceTypes;
    if (!RuntimeDB::localUser) return false;
    const MiningCurrency& wallet = RuntimeDB::localUser->miningCurrency;
    // Points into the caller's list, so ingredients must not change before the prompt is opened.
    const ResourceToCraft* shortOne = nullptr;
    double shortfall = 0;
    for (const ResourceToCraft& ingredient : ingredients) {
        const SmartValue<double>* held = wallet.GetUserResource(ingredient.resourceType);
        const double amount = held ? held->Value() : 0;
        // A later short ingredient replaces an earlier one. With 2 held and 5 needed the shortfall
        // is 3; a kind without a wallet record counts as 0 held.
        if (amount < ingredient.resourceCount) {
            shortOne = &ingredient;
            shortfall = ingredient.resourceCount - amount;
        }
    }
    if (!shortOne) return true;
    if (NoCurrencyController::Instance)
        NoCurrencyController::Instance->NoResourcePopup(shortOne->resourceType, shortfall);
    return false;
}

bool RecipeDatabase::UserCanCraft(ResourceType resource, std::vector<const PotionRecipe*>& recipes) const
{
    recipes.clear();
    if (!RuntimeDB::localUser) return false;
    const UserProgress& progress = RuntimeDB::localUser->userProgress;
    // A kind with no entry in MiningInfo counts as locked.
    const auto unlocked = [&](ResourceType kind) {
        for (const Resource& entry : progress.MiningInfo.Resources)
            if (entry.type == kind) return entry.isUnlocked;
        return false;
    };
    for (const PotionRecipe& recipe : Recipes) {
        const std::vector<ResourceType> kinds = recipe.resourcesToCraft();
        if (std::find(kinds.begin(), kinds.end(), resource) == kinds.end()) continue;
        if (!std::all_of(kinds.begin(), kinds.end(), unlocked)) continue;
        if (progress.PotionsInfo.IsPotionUnlocked(recipe.outPotion)) continue;
        recipes.push_back(&recipe);
    }
    return !recipes.empty();
}
