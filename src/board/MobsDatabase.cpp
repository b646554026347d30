/*
 * Loads, writes and queries the ordered list of mob kinds. FromJsonText checks each entry while
 * reading it and then its place after the previous one, so a returned database is non-empty,
 * strictly ordered and starts with SlimeFirst. The queries are built on IndexOf, a linear search
 * by id, and treat list position as progression. The versions without a user or boss argument read
 * the current player record and pass its ids on to the same lookups. Returned pointers refer to
 * elements of the list and last only as long as the list is unchanged.
 */
#include "board/MobsDatabase.h"

#include "core/CatalogueReader.h"
#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "core/records/User.h"
#include "core/registry/FamilyRegistry.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace {
using Json = CatalogueReader::Json;

// The player record the published catalogue works against, or null before one exists.
User* Record()
{
    return RuntimeDB::localUser.get();
}

bool IsFamily(MobType type)
{
    return FamilyRegistry::Contains(type);
}

// A range test, so it depends on the tier values being numbered in ascending order from First to
// Last.
bool IsTier(MobTier tier)
{
    return tier >= MobTier::First && tier <= MobTier::Last;
}

// Families in the registry's order, tiers ascending within a family: merges and bosses rely on it.
bool ComesAfter(const MobSO& kind, const MobSO& prev)
{
    // Tiers are compared only within one family; across families the registry index alone decides,
    // so a later family's First follows an earlier family's Last. Both comparisons are strict, so
    // an equal kind does not count as coming after.
    if (kind.MobType != prev.MobType)
        return FamilyRegistry::IndexOf(kind.MobType) > FamilyRegistry::IndexOf(prev.MobType);
    return kind.MobTier > prev.MobTier;
}

MobSO ReadKind(const CatalogueReader& reader, const Json& item, const std::string& place)
{
    MobSO kind;
    // Type and tier are read and checked first because the entry label used in the later messages
    // contains the id made from them.
    kind.MobType = reader.Enum<MobType>(item, "MobType", place);
    kind.MobTier = reader.Enum<MobTier>(item, "MobTier", place);
    if (!IsFamily(kind.MobType)) reader.Fail(place, "\"MobType\" must be a mob family");
    if (!IsTier(kind.MobTier)) reader.Fail(place, "\"MobTier\" must be a tier from First to Last");
    const std::string entry = place + " (" + kind.id() + ")";
    kind.MobCost = reader.NonNegative(item, "MobCost", entry);
    kind.MobExperience = reader.NonNegative(item, "MobExperience", entry);
    kind.mobIncome = reader.NonNegative(item, "mobIncome", entry);
    kind.mobDamage = reader.NonNegative(item, "mobDamage", entry);
    kind.mobAttackDelay = reader.Number(item, "mobAttackDelay", entry);
    // Written as a negated comparison so that NaN is refused as well; a plain "<= 0" test would
    // let it through.
    if (!(kind.mobAttackDelay > 0)) reader.Fail(entry, "\"mobAttackDelay\" must be above 0");
    kind.mobMining = reader.NonNegative(item, "mobMining", entry);
    kind.mobHealth = reader.Number(item, "mobHealth", entry);
    if (!(kind.mobHealth > 0)) reader.Fail(entry, "\"mobHealth\" must be above 0");
    kind.MobSprite = reader.Text(item, "MobSprite", entry);
    kind.MobModel = reader.Text(item, "MobModel", entry);
    kind.BossModel = reader.Text(item, "BossModel", entry);
    // A missing colour becomes a null value here, which fails the object test below and gets the
    // same message as a colour of the wrong type.
    const Json& color = item.contains("MobColor") ? item["MobColor"] : Json();
    const std::string colorEntry = entry + " MobColor";
    if (!color.is_object()) reader.Fail(entry, "\"MobColor\" must be an object with r, g, b, a");
    kind.MobColor = {static_cast<float>(reader.Number(color, "r", colorEntry)),
                     static_cast<float>(reader.Number(color, "g", colorEntry)),
                     static_cast<float>(reader.Number(color, "b", colorEntry)),
                     static_cast<float>(reader.Number(color, "a", colorEntry))};
    return kind;
}

// The shortest text of the float, so "0.43" stays "0.43" in the file and reads back to the same float.
double FloatForText(float value)
{
    // Widening the float directly would put its rounding error in the file: 0.43 would appear as
    // about 0.43000000715.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::strtod(std::string(text, end).c_str(), nullptr);
}

Json WriteKind(const MobSO& kind)
{
    Json item;
    item["MobCost"] = kind.MobCost;
    item["MobExperience"] = kind.MobExperience;
    item["mobIncome"] = kind.mobIncome;
    item["mobDamage"] = kind.mobDamage;
    item["mobAttackDelay"] = kind.mobAttackDelay;
    item["mobMining"] = kind.mobMining;
    item["mobHealth"] = kind.mobHealth;
    item["MobType"] = EnumExtensions::GetName(kind.MobType);
    item["MobTier"] = EnumExtensions::GetName(kind.MobTier);
    item["MobSprite"] = kind.MobSprite;
    item["MobModel"] = kind.MobModel;
    item["BossModel"] = kind.BossModel;
    item["MobColor"] = Json{{"r", FloatForText(kind.MobColor.r)},
                            {"g", FloatForText(kind.MobColor.g)},
                            {"b", FloatForText(kind.MobColor.b)},
                            {"a", FloatForText(kind.MobColor.a)}};
    return item;
}
} // namespace

std::shared_ptr<MobsDatabase> MobsDatabase::FromJsonText(const std::string& text, const std::string& source)
{
    CatalogueReader reader(source);
    Json root = reader.Parse(text);
    auto database = std::make_shared<MobsDatabase>();
    reader.Bool(root, "haveIterated", "top level"); // the authoring mark: checked, never used
    const Json& items = reader.Array(root, "MobSO", "top level");
    if (items.empty()) reader.Fail("MobSO", "the catalogue holds no mob kind");
    for (size_t i = 0; i < items.size(); ++i) {
        std::string place = "MobSO[" + std::to_string(i) + "]";
        ::MobSO kind = ReadKind(reader, items[i], place);
        // Checking against the previous entry alone is enough to order the whole list and rule out
        // duplicates: a second SlimeFirst right after the first fails. Gaps are accepted, so a
        // family may skip a tier.
        if (!database->MobSO.empty() && !ComesAfter(kind, database->MobSO.back()))
            reader.Fail(place + " (" + kind.id() + ")",
                        "kinds must follow family order with ascending tiers; it comes after " +
                            database->MobSO.back().id());
        database->MobSO.push_back(std::move(kind));
    }
    // Reading the front element relies on the empty-list check above having stopped the load.
    if (database->MobSO.front().id() != "SlimeFirst")
        reader.Fail("MobSO[0]", "the first kind must be SlimeFirst, the spawn kind of a new player");
    return database;
}

std::string MobsDatabase::ToJsonText() const
{
    Json root;
    root["haveIterated"] = true; // derived once by tools/generate_mobs; never derive again
    Json items = Json::array();
    for (const auto& kind : MobSO) items.push_back(WriteKind(kind));
    root["MobSO"] = std::move(items);
    return root.dump(2) + "\n";
}

const MobSO* MobsDatabase::GetMob(const MobReference& reference)
{
    // Without a published catalogue this gives null, the same answer as for an unknown id, so
    // callers cannot tell the two apart.
    return Instance() ? Instance()->GetMobByID(reference._id) : nullptr;
}

int MobsDatabase::IndexOf(std::string_view id) const
{
    for (size_t i = 0; i < MobSO.size(); ++i)
        if (MobSO[i].id() == id) return static_cast<int>(i);
    return -1;
}

const MobSO* MobsDatabase::GetMobByID(std::string_view id) const
{
    int i = IndexOf(id);
    // Points into the vector rather than at a copy; adding kinds to the list may move the elements
    // and leave the pointer dangling.
    return i < 0 ? nullptr : &MobSO[i];
}

const MobSO* MobsDatabase::GetActiveMob() const
{
    User* user = Record();
    // The result is null both when there is no player record yet and when the recorded id matches
    // no kind.
    return user ? GetMobByID(user->userProgress.CurrentMob._id) : nullptr;
}

const MobSO* MobsDatabase::GetActiveFightMob() const
{
    User* user = Record();
    return user ? GetMobByID(user->userProgress.DungeonProgress.Mob._id) : nullptr;
}

double MobsDatabase::GetMobCost(std::string_view id) const
{
    const ::MobSO* kind = GetMobByID(id);
    return kind ? kind->MobCost : 0;
}

std::string MobsDatabase::GetMobImage(std::string_view id) const
{
    const ::MobSO* kind = GetMobByID(id);
    return kind ? kind->MobSprite : std::string();
}

bool MobsDatabase::NextMobByID(std::string_view id, const ::MobSO*& next) const
{
    next = nullptr;
    // An unknown id gives -1 + 1 = 0, the first kind. In a list of 12, the last kind gives 11 + 1
    // = 12, which is out of range.
    size_t after = static_cast<size_t>(IndexOf(id) + 1);
    try {
        // The bounds-checked access throws past the end, before the assignment happens, so `next`
        // keeps the null set above whenever the result is false.
        next = &MobSO.at(after);
        return true;
    } catch (const std::out_of_range& error) {
        GameLogger::LogWarning(std::string("Error:  ") + error.what());
        return false;
    }
}

bool MobsDatabase::IsMobUnlocked(std::string_view id) const
{
    User* user = Record();
    return user && IsMobUnlocked(id, user->userProgress.DungeonProgress.Mob._id);
}

bool MobsDatabase::IsMobUnlocked(std::string_view id, std::string_view bossId) const
{
    // With the boss at position 7, kinds 0 to 7 are unlocked and kind 8 is not. A boss id that no
    // kind has gives -1, which leaves every listed kind locked.
    return IndexOf(bossId) >= IndexOf(id);
}

std::vector<const MobSO*> MobsDatabase::ActiveCollection() const
{
    User* user = Record();
    if (!user) return {};
    return ActiveCollection(user->userProgress.DungeonProgress.Mob._id);
}

std::vector<const MobSO*> MobsDatabase::ActiveCollection(std::string_view bossId) const
{
    std::vector<const ::MobSO*> family;
    const ::MobSO* boss = GetMobByID(bossId);
    if (!boss) return family;
    // Compares the family only, so kinds beyond the boss's own tier are included too; use
    // IsMobUnlocked to tell which of them have been reached.
    for (const auto& kind : MobSO)
        if (kind.MobType == boss->MobType) family.push_back(&kind);
    return family;
}

void MobsDatabase::UnlockMobs() const
{
    if (User* user = Record()) UnlockMobs(*user);
}

void MobsDatabase::UnlockMobs(User& user) const
{
    auto& owned = user.userProgress.OwnedMobsInfo.ownedMobs;
    // This makes repeated publishing harmless to the player's progress. It also means that kinds
    // added to the catalogue later are not appended to a list that already has entries.
    if (!owned.empty()) return;
    for (const auto& kind : MobSO) owned.push_back(OwnedMob(kind.id()));
}
