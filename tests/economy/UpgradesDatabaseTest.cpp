/*
 * Follows the upgrade catalogue from JSON text to its lookups. Most tests parse kMixed afresh and
 * then ask for items by room or by their four keys, for rows of a level table, or for the matching
 * entry in a player's record. Broken texts must be refused with an error that names the file and
 * the item, and a catalogue that is written out must read back equal.
 */
#include "economy/UpgradesDatabase.h"
#include "core/CatalogueError.h"
#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "core/records/UserUpgrades.h"
#include "platform/Log.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {
using Json = nlohmann::ordered_json;

// Builds an item the reader accepts, which tests then spoil in one place. Row i has the value 1 +
// i and the price 100 * (i + 1); 0 rows gives an empty table for the error case.
Json Item(const std::string& type, const std::string& mob, const std::string& room, int rows = 3)
{
    Json levels = Json::array();
    for (int i = 0; i < rows; ++i) levels.push_back(Json{{"value", 1 + i}, {"upgradePrice", 100 * (i + 1)}});
    return Json{{"UpgradeType", type},     {"MobType", mob},
                {"PotionType", "None"},    {"UpgradeRoomType", room},
                {"upgradeSprite", "icon"}, {"additionalSprite", ""},
                {"upgradeName", "name"},   {"upgradeDescription", "description"},
                {"needToValidate", false}, {"Levels", levels}};
}

std::string CatalogueText(const std::vector<Json>& items)
{
    Json list = Json::array();
    for (const auto& item : items) list.push_back(item);
    return Json{{"needToValidate", false}, {"UpgradesSO", list}}.dump();
}

// Copies the kinds out of the pointers, so the result can be compared by content and order and
// outlives the next query.
std::vector<UpgradeType> Types(const std::vector<const UpgradeSO*>& items)
{
    std::vector<UpgradeType> types;
    for (const UpgradeSO* item : items) types.push_back(item->UpgradeType);
    return types;
}

// The tests address these items by position: 0 is the board cell, 2 the Zombie income and 4 the
// offline coins with five rows. Add new items at the end.
const std::string kMixed = CatalogueText(
    {Item("BuyNewMobCell", "None", "Main"), Item("BuyNewFightingCell", "None", "Fighting"),
     Item("IncreaseMaxSpawnerCellsIncome", "Zombie", "Main"), Item("IncreaseMaxMiningCellsCount", "None", "Mining"),
     Item("IncreaseMaxOfflineCoins", "None", "Additional", 5)});
} // namespace

TEST(UpgradesDatabase, GroupsKeepCatalogueOrderInOneSharedList)
{
    auto db = UpgradesDatabase::FromJsonText(kMixed, "upgrades");
    // This refers to a list that the next query refills, so the Main results are checked before
    // Fighting is asked for.
    const auto& main = db->GetUpgradesByRoomType(UpgradeRoomType::Main);
    EXPECT_EQ(Types(main), (std::vector{UpgradeType::BuyNewMobCell, UpgradeType::IncreaseMaxSpawnerCellsIncome}));
    EXPECT_EQ(main[1]->MobType, MobType::Zombie);

    const auto& fighting = db->GetUpgradesByRoomType(UpgradeRoomType::Fighting);
    EXPECT_EQ(&fighting, &main) << "the result is the shared scratch list";
    EXPECT_EQ(Types(fighting), (std::vector{UpgradeType::BuyNewFightingCell}));
    EXPECT_EQ(Types(db->GetUpgradesByRoomType(UpgradeRoomType::Mining)),
              (std::vector{UpgradeType::IncreaseMaxMiningCellsCount}));
    // A room without items must give an empty list, not what the query before it left there.
    EXPECT_TRUE(db->GetUpgradesByRoomType(UpgradeRoomType::Crafting).empty());
}

TEST(UpgradesDatabase, CopiesAnswerWithTheirOwnItems)
{
    auto asset = UpgradesDatabase::FromJsonText(kMixed, "upgrades");
    // Fills the scratch list with pointers into the original before the copy is made. If the copy
    // answered with those pointers, they would dangle once the original is released.
    asset->GetUpgradesByRoomType(UpgradeRoomType::Main);
    auto copy = asset->Copy();
    asset.reset();
    const auto& main = copy->GetUpgradesByRoomType(UpgradeRoomType::Main);
    ASSERT_EQ(main.size(), 2u);
    // Comparing addresses proves that the answer points into the copy's own items and not at equal
    // ones elsewhere.
    EXPECT_EQ(main[0], &copy->UpgradesSO[0]);
    EXPECT_EQ(copy->Find(UpgradeType::IncreaseMaxSpawnerCellsIncome, MobType::Zombie, PotionType::None,
                         UpgradeRoomType::Main),
              &copy->UpgradesSO[2]);
    // Differs from the stored item in the mob alone, so a match on three of the four keys is not
    // enough.
    EXPECT_EQ(
        copy->Find(UpgradeType::IncreaseMaxSpawnerCellsIncome, MobType::Slime, PotionType::None, UpgradeRoomType::Main),
        nullptr);
}

TEST(UpgradesDatabase, LevelTableEndsAtItsLastRow)
{
    auto db = UpgradesDatabase::FromJsonText(kMixed, "upgrades");
    const UpgradeSO& offline = db->UpgradesSO[4];
    ASSERT_EQ(offline.Levels.size(), 5u);
    EXPECT_TRUE(offline.HasNextLevel(0));
    EXPECT_TRUE(offline.HasNextLevel(3));
    // Five rows are levels 0 to 4. From level 3 there is one more row to buy, from level 4 there
    // is none.
    EXPECT_FALSE(offline.HasNextLevel(4)) << "four purchases reach the maximum";
    EXPECT_FALSE(offline.HasNextLevel(-1));
    EXPECT_EQ(offline.LevelRow(0)->upgradePrice, 100);
    EXPECT_EQ(offline.LevelRow(4)->value, 5);
    // The JSON rows carry no level, so the reader has to number them by position.
    EXPECT_EQ(offline.LevelRow(4)->level, 4);
    EXPECT_EQ(offline.LevelRow(5), nullptr);
    EXPECT_EQ(offline.LevelRow(-1), nullptr);
}

TEST(UpgradesDatabase, ItemFindsThePlayersEntryByItsFourKeysAndLogsThem)
{
    auto db = UpgradesDatabase::FromJsonText(kMixed, "upgrades");
    UserUpgrades upgrades;
    // The flag is shared by the process. It is put back straight after the call, before an ASSERT
    // could leave the test early.
    bool logging = GameLogger::enableLogging;
    GameLogger::enableLogging = true;
    LogCapture log;
    Upgrade* entry = db->UpgradesSO[2].GetUpgradeReference(upgrades);
    GameLogger::enableLogging = logging;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->UpgradeType, UpgradeType::IncreaseMaxSpawnerCellsIncome);
    EXPECT_EQ(entry->MobType, MobType::Zombie);
    EXPECT_EQ(entry->UpgradeRoomType, UpgradeRoomType::Main);
    // The two bounds show that the pointer leads into the record's own list, so a change made
    // through it reaches the player's data.
    EXPECT_GE(entry, &upgrades.Upgrades.front());
    EXPECT_LE(entry, &upgrades.Upgrades.back());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "UpgradeRef: \nIncreaseMaxSpawnerCellsIncome\nZombie\nNone\nMain");

    // Clearing the list leaves the entry pointer above dangling, so it is not used again.
    upgrades.Upgrades.clear(); // an older record without the entry
    EXPECT_EQ(db->UpgradesSO[2].GetUpgradeReference(upgrades), nullptr);
}

TEST(UpgradesDatabase, ItemFindsTheEntryOfThePublishedRecord)
{
    auto db = UpgradesDatabase::FromJsonText(kMixed, "upgrades");
    // Moves the process's user aside, which leaves a null pointer for the first lookup; the last
    // line of the test puts it back.
    std::unique_ptr<User> saved = std::move(RuntimeDB::localUser);
    EXPECT_EQ(db->UpgradesSO[0].GetUpgradeReference(), nullptr) << "no record yet";
    RuntimeDB::localUser = std::make_unique<User>();
    Upgrade* entry = db->UpgradesSO[0].GetUpgradeReference();
    ASSERT_NE(entry, nullptr);
    // The index 7 follows from the order in which a new User lists its upgrades, so a change to
    // that order has to be made here too.
    EXPECT_EQ(entry, &RuntimeDB::localUser->userProgress.Upgrades.Upgrades[7]) << "(Main, BuyNewMobCell)";
    RuntimeDB::localUser = std::move(saved);
}

TEST(UpgradesDatabase, BadDataNamesTheFileAndTheItem)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    Json negative = Item("BuyNewMobCell", "None", "Main");
    // The second row is spoiled rather than the first, so the message must carry the real row
    // index.
    negative["Levels"][1]["upgradePrice"] = -5;
    Json noRows = Item("BuyNewMobCell", "None", "Main", 0);
    Json badName = Item("BuyNewMobCell", "None", "Main");
    badName["UpgradeType"] = "BuyNewMobCells";
    // When a key itself cannot be read, the message has just the item's index to go by; once the
    // four keys are known, they are added in brackets.
    const Case cases[] = {
        {"{\"UpgradesSO\": []}", "u.json: top level: \"needToValidate\" is missing"},
        {CatalogueText({badName}), "u.json: UpgradesSO[0]: \"UpgradeType\" has no member named \"BuyNewMobCells\""},
        {CatalogueText({Item("IncreaseMaxSpawnerCellsIncome", "Zombie", "Fighting")}),
         "u.json: UpgradesSO[0] (IncreaseMaxSpawnerCellsIncome/Zombie/None/Fighting): no player upgrade entry"},
        {CatalogueText({Item("BuyNewMobCell", "None", "Main"), Item("BuyNewMobCell", "None", "Main")}),
         "u.json: UpgradesSO[1] (BuyNewMobCell/None/None/Main): an earlier item has the same four keys"},
        {CatalogueText({noRows}),
         "u.json: UpgradesSO[0] (BuyNewMobCell/None/None/Main): \"Levels\" needs at least one row"},
        {CatalogueText({negative}),
         "u.json: UpgradesSO[0] (BuyNewMobCell/None/None/Main) Levels[1]: \"upgradePrice\" must not be negative"},
    };
    for (const auto& c : cases) {
        try {
            UpgradesDatabase::FromJsonText(c.text, "u.json");
            // Reached when nothing was thrown. It records a failure without ending the loop, so
            // the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const CatalogueError& e) {
            // The expected text may stand anywhere in the message, so wording around it can change
            // freely.
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

TEST(UpgradesDatabase, WrittenTextReadsBackToTheSameCatalogue)
{
    auto db = UpgradesDatabase::FromJsonText(kMixed, "upgrades");
    auto again = UpgradesDatabase::FromJsonText(db->ToJsonText(), "again");
    EXPECT_EQ(again->UpgradesSO, db->UpgradesSO);
    // The shipped catalogue keeps its shape, authoring marks ("needToValidate") included.
    const auto shipped = UpgradesDatabase::LoadFromFile((TestAssets() / "upgrades.json").string());
    std::ifstream file(TestAssets() / "upgrades.json");
    // Both sides are parsed before they are compared, so spacing and the order of keys do not
    // matter, while a lost or added field does.
    EXPECT_EQ(nlohmann::json::parse(shipped->ToJsonText()), nlohmann::json::parse(file));
}
