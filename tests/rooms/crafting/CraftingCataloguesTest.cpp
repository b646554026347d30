/*
 * Exercises the recipe and potion tables without a scene, first on the game's own JSON and then on
 * short recipe texts written here. Recipes() turns such a text into a table, so matching, the
 * reader's refusals and the price check run against rows whose contents are known. A plain lookup
 * needs no player. The RecipeMatching tests also depend on the wallet and the unlocked kinds of
 * RuntimeDB::localUser, so their fixture resets the statics and installs a fresh User each time.
 */
#include "core/CatalogueError.h"
#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "core/registry/PotionRegistry.h"
#include "platform/Log.h"
#include "platform/ScopedStatic.h"
#include "rooms/crafting/PotionsDatabase.h"
#include "rooms/crafting/RecipeDatabase.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {
using R = ResourceType;

// A text the reader refuses leaves here as a CatalogueError, which the refusal test catches.
std::shared_ptr<RecipeDatabase> Recipes(const std::string& text)
{
    return RecipeDatabase::FromJsonText(text, "recipes.json");
}

// Bonemeal + Coal makes EarningDouble; Coal + Coal + Bonemeal makes MiningSpeed.
const char* kTwoRecipes = R"({"Receipes": [
  {"outPotion": "EarningDouble", "resourceTypes": [{"resourceType": "Bonemeal", "resourceCount": 2},
                                                   {"resourceType": "Coal", "resourceCount": 10}]},
  {"outPotion": "MiningSpeed", "resourceTypes": [{"resourceType": "Coal", "resourceCount": 1},
                                                 {"resourceType": "Coal", "resourceCount": 1},
                                                 {"resourceType": "Bonemeal", "resourceCount": 1}]}]})";

TEST(CraftingCatalogues, TheGameDataBrewsEveryPotionFromASetOfItsOwn)
{
    const auto recipes = RecipeDatabase::LoadFromFile((TestAssets() / "recipes.json").string());
    const auto potions = PotionsDatabase::LoadFromFile((TestAssets() / "potions.json").string());
    std::set<PotionType> brewed;
    std::set<std::vector<ResourceType>> sets;
    for (const PotionRecipe& recipe : recipes->Recipes) {
        brewed.insert(recipe.outPotion);
        sets.insert(recipe.MatchKey());
        EXPECT_NE(potions->GetPotionSO(recipe.outPotion), nullptr);
    }
    // The set drops repeats, so this compares the number of different potions brewed with the
    // registry. Two recipes for one potion would not fail it.
    EXPECT_EQ(brewed.size(), PotionRegistry::Count());
    // Two recipes with the same match key would collapse into one entry and make the set smaller
    // than the list.
    EXPECT_EQ(sets.size(), recipes->Recipes.size());
    ASSERT_EQ(potions->PotionSO.size(), PotionRegistry::Count());
    EXPECT_EQ(potions->GetPotionByTypeAndTier(PotionType::FastTimeForward)->modelSprite, "potion/FastTimeForward");
    EXPECT_EQ(potions->GetPotionByTypeAndTier(PotionType::None), nullptr);
}

// The slots match a recipe whatever their order; a kind too many, too few or repeated does not.
TEST(CraftingCatalogues, SlotsMatchExactlyTheKindsOfARecipeInAnyOrder)
{
    const auto db = Recipes(kTwoRecipes);
    struct Case {
        std::vector<ResourceType> slots;
        PotionType expected;
    };
    // Repeats count: Coal, Coal, Bonemeal is MiningSpeed, while Coal, Bonemeal, Bonemeal holds the
    // same two kinds and matches nothing. The recipe's amounts play no part here: EarningDouble
    // costs 10 Coal, yet a single Coal slot is enough to name it.
    const Case cases[] = {
        {{R::Bonemeal, R::Coal}, PotionType::EarningDouble},
        {{R::Coal, R::Bonemeal}, PotionType::EarningDouble},
        {{R::Coal, R::Coal, R::Bonemeal}, PotionType::MiningSpeed},
        {{R::Coal, R::Bonemeal, R::Coal}, PotionType::MiningSpeed},
        {{R::Coal, R::Bonemeal, R::Bonemeal}, PotionType::None},
        {{R::Coal}, PotionType::None},
        {{R::Coal, R::Bonemeal, R::DrySlime}, PotionType::None},
        {{}, PotionType::None},
    };
    for (const Case& c : cases) {
        const PotionRecipe* recipe = db->FindRecipe(c.slots);
        // No match comes back as a null recipe, which is read as None so that both outcomes
        // compare against one expected value.
        EXPECT_EQ(recipe ? recipe->outPotion : PotionType::None, c.expected) << c.slots.size();
    }
}

// Two recipes of one set could never both be brewed (the slots name only the first), and a count of 0
// would make any wallet pay for nothing.
TEST(CraftingCatalogues, TheReaderRefusesRecipesTheTableCannotUse)
{
    // Passes only if the reader throws a CatalogueError whose message contains the expected part.
    // An accepted text is reported as a failure, and an exception of another type is not caught
    // here, so it fails the test as well.
    const auto refused = [](const std::string& text, const std::string& expected) {
        try {
            Recipes(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const CatalogueError& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    };
    const auto one = [](const char* out, const char* ingredients) {
        return std::string(R"({"outPotion": ")") + out + R"(", "resourceTypes": [)" + ingredients + "]}";
    };
    // These two lists name the same kinds in opposite order and with other amounts (1 Coal and 3
    // Bonemeal against 5 Bonemeal and 2 Coal). Their refusal as a pair shows that neither order
    // nor amount tells two recipes apart.
    const std::string coalAndBone =
        R"({"resourceType": "Coal", "resourceCount": 1}, {"resourceType": "Bonemeal", "resourceCount": 3})";
    const std::string boneAndCoal =
        R"({"resourceType": "Bonemeal", "resourceCount": 5}, {"resourceType": "Coal", "resourceCount": 2})";
    refused(R"({"Receipes": [)" + one("EarningDouble", coalAndBone.c_str()) + "," +
                one("MiningDouble", boneAndCoal.c_str()) + "]}",
            "Receipes[1]: the same set of resources as Receipes[0]");
    refused(R"({"Receipes": [)" + one("EarningDouble", R"({"resourceType": "Coal", "resourceCount": 0})") + "]}",
            "\"resourceCount\" must be at least 1");
    refused(R"({"Receipes": [)" + one("EarningDouble", R"({"resourceType": "None", "resourceCount": 1})") + "]}",
            "an ingredient must be a resource");
    refused(R"({"Receipes": [)" + one("None", coalAndBone.c_str()) + "]}", "must be a potion");
    refused(R"({"Receipes": [)" + one("EarningDouble", "") + "]}", "at least one ingredient");
    // Only the ingredients must differ between recipes. The same potion may be brewed from Coal
    // and Bonemeal and also from Coal alone.
    EXPECT_NO_THROW(Recipes(R"({"Receipes": [)" + one("EarningDouble", coalAndBone.c_str()) + "," +
                            one("EarningDouble", R"({"resourceType": "Coal", "resourceCount": 4})") + "]}"));
}

class RecipeMatching : public ::testing::Test {
protected:
    // Members are built before this body runs, so the log capture and the table already exist when
    // the statics are reset. The logging switch and the user are set after the reset so that it
    // cannot undo them.
    RecipeMatching()
    {
        ScopedStatics::ResetAll();
        GameLogger::enableLogging = true;
        RuntimeDB::localUser = std::make_unique<User>();
    }
    ~RecipeMatching() override { ScopedStatics::ResetAll(); }
    static MiningCurrency& wallet() { return RuntimeDB::localUser->miningCurrency; }
    LogCapture log;
    std::shared_ptr<RecipeDatabase> db = Recipes(kTwoRecipes);
};

TEST_F(RecipeMatching, AMatchNamesItsPotionAndChecksThePrice)
{
    // Starts as a real potion so that None afterwards proves a failed match overwrites the
    // caller's variable.
    PotionType potion = PotionType::DamageSpeed;
    EXPECT_FALSE(db->GetPotionByRecipe({R::Coal}, potion));
    EXPECT_EQ(potion, PotionType::None);
    EXPECT_TRUE(log.Contains(RecipeDatabase::kWrongRecipe));

    const PotionRecipe* matched = nullptr;
    // False here means the price is not met, not that nothing matched: the potion and the recipe
    // are filled in all the same. A caller that needs to tell the two cases apart must look at the
    // potion, which is None only without a match.
    EXPECT_FALSE(db->GetPotionByRecipe({R::Coal, R::Bonemeal}, potion, &matched)); // nothing held
    EXPECT_EQ(potion, PotionType::EarningDouble);
    EXPECT_EQ(matched, &db->Recipes[0]);
    EXPECT_TRUE(log.Contains("Crafting Success! Crafted: EarningDouble"));

    // Exactly the price of the first recipe, 2 Bonemeal and 10 Coal, so holding just enough has to
    // be accepted.
    wallet().AddResource(R::Bonemeal, 2);
    wallet().AddResource(R::Coal, 10);
    EXPECT_TRUE(db->GetPotionByRecipe({R::Coal, R::Bonemeal}, potion));
}

TEST_F(RecipeMatching, ANewlyUnlockedResourceNamesTheRecipesItCompletes)
{
    auto& progress = RuntimeDB::localUser->userProgress;
    // One vector serves all the calls. The later expectations list only that call's recipes, so
    // UserCanCraft has to drop what the previous call left in it.
    std::vector<const PotionRecipe*> found;
    progress.MiningInfo.GetResource(R::Coal)->isUnlocked = true;
    EXPECT_FALSE(db->UserCanCraft(R::Coal, found)); // Bonemeal still locked
    progress.MiningInfo.GetResource(R::Bonemeal)->isUnlocked = true;
    EXPECT_TRUE(db->UserCanCraft(R::Bonemeal, found));
    EXPECT_EQ(found, (std::vector<const PotionRecipe*>{&db->Recipes[0], &db->Recipes[1]}));
    // Unlocking the same potion twice leaves two entries in the list, so its size is not a count
    // of different potions. Once unlocked, EarningDouble is no longer reported and only
    // MiningSpeed remains.
    progress.PotionsInfo.UnlockPotion(PotionType::EarningDouble);
    progress.PotionsInfo.UnlockPotion(PotionType::EarningDouble);
    EXPECT_EQ(progress.PotionsInfo.unlockedPotions.size(), 2u);
    EXPECT_TRUE(db->UserCanCraft(R::Coal, found));
    EXPECT_EQ(found, (std::vector<const PotionRecipe*>{&db->Recipes[1]}));
    EXPECT_FALSE(db->UserCanCraft(R::DrySlime, found));
}
} // namespace
