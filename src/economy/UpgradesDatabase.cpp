/*
 * Turns the upgrade catalogue from JSON text into items and back, and looks items up by room or by
 * keys. Loading goes item by item through ReadItem, which checks fields and the match with a
 * player entry, and then compares the keys with the items already taken. Problems go to
 * reader.Fail with the place in the document. Both lookups return pointers to the items held in
 * UpgradesSO, so they must not be kept across changes to that list.
 */
#include "economy/UpgradesDatabase.h"

#include "core/CatalogueReader.h"
#include "core/EnumExtensions.h"
#include "core/records/UserUpgrades.h"

#include <utility>

namespace {
using Json = CatalogueReader::Json;

// Joins the four keys for error messages, in the form BuyNewMobCell/None/None/Main.
std::string Describe(const UpgradeSO& item)
{
    std::string text(EnumExtensions::GetName(item.UpgradeType));
    text += "/";
    text += EnumExtensions::GetName(item.MobType);
    text += "/";
    text += EnumExtensions::GetName(item.PotionType);
    text += "/";
    text += EnumExtensions::GetName(item.UpgradeRoomType);
    return text;
}

// Pictures, texts and levels are left out on purpose of the comparison: items differing only in
// those would still lead to the same player entry.
bool SameKeys(const UpgradeSO& a, const UpgradeSO& b)
{
    return a.UpgradeType == b.UpgradeType && a.MobType == b.MobType && a.PotionType == b.PotionType &&
           a.UpgradeRoomType == b.UpgradeRoomType;
}

// An item is only usable when the player's list has an entry with its keys.
bool HasPlayerEntry(const UpgradeSO& item)
{
    // Compares with the list from FreshUpgrades and not with a loaded player, so the catalogue can
    // be read before there is a user.
    for (const auto& entry : UserUpgrades::FreshUpgrades())
        if (item.IsEqual(entry)) return true;
    return false;
}

UpgradeSO ReadItem(const CatalogueReader& reader, const Json& json, const std::string& place)
{
    UpgradeSO item;
    // The keys are read first because the label for all later messages is built from them, for
    // example "UpgradesSO[3] (BuyNewMobCell/None/None/Main)".
    item.UpgradeType = reader.Enum<UpgradeType>(json, "UpgradeType", place);
    item.MobType = reader.Enum<MobType>(json, "MobType", place);
    item.PotionType = reader.Enum<PotionType>(json, "PotionType", place);
    item.UpgradeRoomType = reader.Enum<UpgradeRoomType>(json, "UpgradeRoomType", place);
    const std::string entry = place + " (" + Describe(item) + ")";
    if (!HasPlayerEntry(item)) reader.Fail(entry, "no player upgrade entry has these four keys");
    item.upgradeSprite = reader.Text(json, "upgradeSprite", entry);
    item.additionalSprite = reader.Text(json, "additionalSprite", entry);
    item.upgradeName = reader.Text(json, "upgradeName", entry);
    item.upgradeDescription = reader.Text(json, "upgradeDescription", entry);
    reader.Bool(json, "needToValidate", entry); // an authoring mark: checked, never used
    const Json& rows = reader.Array(json, "Levels", entry);
    // Level 0 needs a row for its value; a table of one row is accepted and offers no purchase.
    if (rows.empty()) reader.Fail(entry, "\"Levels\" needs at least one row");
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string rowEntry = entry + " Levels[" + std::to_string(i) + "]";
        Upgrade row;
        row.value = reader.Number(rows[i], "value", rowEntry);
        row.upgradePrice = reader.NonNegative(rows[i], "upgradePrice", rowEntry);
        // The level is the row's position and is not read from the JSON, so reordering rows
        // changes what each level gives and costs.
        row.level = static_cast<int>(i);
        item.Levels.push_back(row);
    }
    return item;
}

Json WriteItem(const UpgradeSO& item)
{
    Json json;
    json["UpgradeType"] = EnumExtensions::GetName(item.UpgradeType);
    json["MobType"] = EnumExtensions::GetName(item.MobType);
    json["PotionType"] = EnumExtensions::GetName(item.PotionType);
    json["UpgradeRoomType"] = EnumExtensions::GetName(item.UpgradeRoomType);
    json["upgradeSprite"] = item.upgradeSprite;
    json["additionalSprite"] = item.additionalSprite;
    json["upgradeName"] = item.upgradeName;
    json["upgradeDescription"] = item.upgradeDescription;
    // ReadItem asks for this field, so it has to be written. It is false whatever was read, since
    // the item does not keep the mark.
    json["needToValidate"] = false;
    Json rows = Json::array();
    // The level is left out, as ReadItem takes it from the position; the order of the rows must
    // therefore be kept.
    for (const auto& row : item.Levels) rows.push_back(Json{{"value", row.value}, {"upgradePrice", row.upgradePrice}});
    json["Levels"] = std::move(rows);
    return json;
}
} // namespace

std::shared_ptr<UpgradesDatabase> UpgradesDatabase::FromJsonText(const std::string& text, const std::string& source)
{
    CatalogueReader reader(source);
    Json root = reader.Parse(text);
    auto database = std::make_shared<UpgradesDatabase>();
    // Checked for its presence and type only; the result is dropped.
    reader.Bool(root, "needToValidate", "top level");
    const Json& items = reader.Array(root, "UpgradesSO", "top level");
    for (size_t i = 0; i < items.size(); ++i) {
        std::string place = "UpgradesSO[" + std::to_string(i) + "]";
        UpgradeSO item = ReadItem(reader, items[i], place);
        // Two items with equal keys would share one player entry, and Find would reach only the
        // first of them.
        for (const auto& earlier : database->UpgradesSO)
            if (SameKeys(earlier, item))
                reader.Fail(place + " (" + Describe(item) + ")", "an earlier item has the same four keys");
        // Added only after the comparison, or the item would match itself, and moved only after
        // Describe has used it for the message.
        database->UpgradesSO.push_back(std::move(item));
    }
    return database;
}

std::string UpgradesDatabase::ToJsonText() const
{
    Json root;
    // Written here and again in each item, because loading reads the mark in both places.
    root["needToValidate"] = false;
    Json items = Json::array();
    for (const auto& item : UpgradesSO) items.push_back(WriteItem(item));
    root["UpgradesSO"] = std::move(items);
    return root.dump(2) + "\n";
}

const std::vector<const UpgradeSO*>& UpgradesDatabase::GetUpgradesByRoomType(UpgradeRoomType room)
{
    // The same list is reused for each call: a reference kept from one room shows the other room's
    // items after the next call, so copy it if both are needed. Items keep their catalogue order.
    scratch_.items.clear();
    for (const auto& item : UpgradesSO)
        if (item.UpgradeRoomType == room) scratch_.items.push_back(&item);
    return scratch_.items;
}

// Returns the first match, or null. Loading reports repeated keys, but a database filled in code
// has no such check, and a later duplicate would stay hidden.
const UpgradeSO* UpgradesDatabase::Find(UpgradeType type, MobType mob, PotionType potion, UpgradeRoomType room) const
{
    for (const auto& item : UpgradesSO)
        if (item.UpgradeType == type && item.MobType == mob && item.PotionType == potion &&
            item.UpgradeRoomType == room)
            return &item;
    return nullptr;
}
