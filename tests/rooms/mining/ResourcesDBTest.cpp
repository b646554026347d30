/*
 * Tests the loading of the resource catalogue with the committed file, with a small valid
 * catalogue built in code and with spoiled copies of that one. GoodCatalogue supplies the valid
 * base, and Refusal turns the outcome of a load into text, either the error message or "accepted".
 * Each refusal case changes one thing in a fresh base, so the message it gets can be tied to that
 * change.
 */
#include "rooms/mining/ResourcesDB.h"
#include "core/CatalogueError.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {
using Json = nlohmann::ordered_json;

// The position of a name is the numeric value of its ResourceType and also its required place in
// the catalogue, so the order here must match both.
const std::string kNames[] = {"None",       "Bonemeal", "DrySlime",     "Coal",       "LapisCrumbles",
                              "IronPowder", "GoldDust", "EnderEssence", "DiamondDust"};

// A well-formed catalogue: one element per kind, coins for the first half, gems for the rest.
Json GoodCatalogue()
{
    Json elements = Json::array();
    // The index drives every value: Coal at 3 costs 300 coins, GoldDust at 6 costs 6 gems, and
    // None at 0 has an empty price and no texture. Ticks run from 1 to 9, so even None meets the
    // minimum of 1.
    for (int i = 0; i < 9; ++i) {
        Json price = Json::object();
        if (i > 0 && i < 5) price["Coins"] = 100 * i;
        if (i >= 5) price["Gems"] = i;
        elements.push_back({{"resourceType", kNames[i]},
                            {"sprite", "resource/" + kNames[i]},
                            {"texture", i == 0 ? "" : "resblock/" + kNames[i]},
                            {"unlockPrice", price},
                            {"ResourceGlowColor", {{"r", 1}, {"g", 0.5}, {"b", 0}, {"a", 1}}},
                            {"resourceMineTick", 1 + i}});
    }
    return {{"ResourceElements", elements}};
}

// Only a CatalogueError becomes text. Any other exception escapes and fails the test, so a raw
// JSON error doesn't count as a proper refusal.
std::string Refusal(const Json& catalogue)
{
    try {
        ResourcesDB::FromJsonText(catalogue.dump(), "resources.json");
    } catch (const CatalogueError& error) {
        return error.what();
    }
    return "accepted";
}
} // namespace

TEST(ResourcesDB, TheCommittedCatalogueHoldsEveryKindWithRisingTicksAndPrices)
{
    const auto db = ResourcesDB::LoadFromFile((TestAssets() / "resources.json").string());
    ASSERT_EQ(db->ResourceElements.size(), 9u);
    double lastCoins = 0, lastGems = 0;
    float lastTick = 0;
    for (int i = 0; i < 9; ++i) {
        const ResourceElement& element = db->ResourceElements[i];
        EXPECT_EQ(static_cast<int>(element.resourceType), i);
        // Comparing addresses shows that the lookup returns the stored element itself, not merely
        // an equal one.
        EXPECT_EQ(db->GetResource(element.resourceType), &element);
        if (i == 0) continue;
        // Neighbouring kinds may share a tick, whereas prices must rise strictly.
        EXPECT_GE(element.resourceMineTick, lastTick) << kNames[i];
        lastTick = element.resourceMineTick;
        // Coins first, then gems; within each, dearer with every resource.
        const double coins = element.unlockPrice.Coins.Value(), gems = element.unlockPrice.Gems.Value();
        if (coins > 0) {
            // lastGems stays 0 until the first resource sold for gems, so a coin price appearing
            // after a gem price fails here.
            EXPECT_EQ(lastGems, 0) << kNames[i];
            EXPECT_GT(coins, lastCoins) << kNames[i];
            lastCoins = coins;
        } else {
            // Also catches an element without any price: its 0 gems can't exceed lastGems, which
            // is at least 0.
            EXPECT_GT(gems, lastGems) << kNames[i];
            lastGems = gems;
        }
    }
    EXPECT_GT(lastGems, 0) << "some resources are sold for gems";
    EXPECT_EQ(db->GetResourceTexture(ResourceType::Coal), "resblock/Coal");
    EXPECT_EQ(db->GetResourceSprite(ResourceType::None), "resource/None");
}

TEST(ResourcesDB, AMissingPriceAmountIsNoneOfThatCurrency)
{
    const auto db = ResourcesDB::FromJsonText(GoodCatalogue().dump(), "resources.json");
    // Coal has no Gems key in its price. Amounts left out have to be set to 0, since a default
    // Currency starts with money in it.
    const Currency& coal = db->GetResource(ResourceType::Coal)->unlockPrice;
    EXPECT_EQ(coal.Coins.Value(), 300);
    EXPECT_EQ(coal.Gems.Value(), 0) << "not the 1 gem of a fresh wallet";
    const Currency& gold = db->GetResource(ResourceType::GoldDust)->unlockPrice;
    EXPECT_EQ(gold.Coins.Value(), 0) << "not the 300 coins of a fresh wallet";
    EXPECT_EQ(gold.Gems.Value(), 6);
    const Currency& none = db->GetResource(ResourceType::None)->unlockPrice;
    EXPECT_EQ(none.Coins.Value() + none.Gems.Value(), 0);
}

TEST(ResourcesDB, RefusesWhatTheRoomCouldNotUse)
{
    // The spoil function edits the catalogue in place, and reason is a fragment that the resulting
    // message must contain.
    struct Case {
        const char* name;
        std::function<void(Json&)> spoil;
        const char* reason;
    };
    // The indexes follow kNames: element 3 is Coal with 300 coins, so adding gems gives it two
    // prices. Erasing element 8 leaves 8 of the 9, and swapping 1 and 2 puts DrySlime where
    // Bonemeal is expected. The tick of 0.9 lies just under the limit.
    const Case cases[] = {
        {"both currencies", [](Json& c) { c["ResourceElements"][3]["unlockPrice"]["Gems"] = 2; }, "exactly one amount"},
        {"no currency", [](Json& c) { c["ResourceElements"][3]["unlockPrice"] = Json::object(); },
         "exactly one amount"},
        {"zero amounts", [](Json& c) { c["ResourceElements"][6]["unlockPrice"]["Gems"] = 0; }, "exactly one amount"},
        {"a price for None", [](Json& c) { c["ResourceElements"][0]["unlockPrice"]["Coins"] = 5; }, "has no price"},
        {"negative price", [](Json& c) { c["ResourceElements"][2]["unlockPrice"]["Coins"] = -5; },
         "must not be negative"},
        {"tick below one second", [](Json& c) { c["ResourceElements"][4]["resourceMineTick"] = 0.9; }, "at least 1"},
        {"zero tick", [](Json& c) { c["ResourceElements"][0]["resourceMineTick"] = 0; }, "at least 1"},
        {"kind missing", [](Json& c) { c["ResourceElements"].erase(8); }, "holds 8"},
        {"out of order", [](Json& c) { std::swap(c["ResourceElements"][1], c["ResourceElements"][2]); },
         "expected Bonemeal"},
        {"unknown kind", [](Json& c) { c["ResourceElements"][5]["resourceType"] = "Copper"; }, "no member named"},
        {"no texture", [](Json& c) { c["ResourceElements"][5]["texture"] = ""; }, "\"texture\""},
        {"no colour", [](Json& c) { c["ResourceElements"][5].erase("ResourceGlowColor"); }, "ResourceGlowColor"},
    };
    for (const Case& c : cases) {
        Json catalogue = GoodCatalogue();
        c.spoil(catalogue);
        const std::string refusal = Refusal(catalogue);
        EXPECT_NE(refusal.find(c.reason), std::string::npos) << c.name << ": " << refusal;
        // Searching backwards from position 0 can match only at the very start, so this demands
        // that the message begin with the name of the catalogue.
        EXPECT_EQ(refusal.rfind("resources.json: ", 0), 0u) << c.name << ": " << refusal;
    }
    // Shows that the base itself loads; otherwise the refusals above could come from a flaw shared
    // by all cases.
    EXPECT_EQ(Refusal(GoodCatalogue()), "accepted");
}
