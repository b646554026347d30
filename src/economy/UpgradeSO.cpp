/*
 * Ties a catalogue item to the player's entry through four enum keys, answers bounds questions
 * about its level table and picks its localised texts by kind. The item itself is not changed by
 * any of this, but GetUpgradeReference hands out a writable pointer into the player's list,
 * through which callers raise levels.
 */
#include "economy/UpgradeSO.h"

#include "core/EnumExtensions.h"
#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "core/SaturatingInt.h"
#include "core/records/User.h"
#include "economy/UpgradesLocalizationConsts.h"
#include "ui/LocalizationService.h"

namespace {
// An absent text counts as empty here: the row then shows a blank line, not a raw key.
std::string Translate(const char* key)
{
    // A result equal to the key is taken to mean that no text was found.
    const std::string text = LocalizationService::GetTranslate(key);
    return text == key ? std::string() : text;
}
} // namespace

bool UpgradeSO::IsEqual(const Upgrade& entry) const
{
    // The kind alone is not enough: income upgrades for two families share UpgradeType and differ
    // only in MobType.
    return entry.UpgradeType == UpgradeType && entry.MobType == MobType && entry.PotionType == PotionType &&
           entry.UpgradeRoomType == UpgradeRoomType;
}

Upgrade* UpgradeSO::GetUpgradeReference() const
{
    if (!RuntimeDB::localUser) return nullptr;
    return GetUpgradeReference(RuntimeDB::localUser->userProgress.Upgrades);
}

Upgrade* UpgradeSO::GetUpgradeReference(UserUpgrades& upgrades) const
{
    std::string line = "UpgradeRef: \n";
    line += EnumExtensions::GetName(UpgradeType);
    line += "\n";
    line += EnumExtensions::GetName(MobType);
    line += "\n";
    line += EnumExtensions::GetName(PotionType);
    line += "\n";
    line += EnumExtensions::GetName(UpgradeRoomType);
    GameLogger::Log(line);
    // Iterating by reference is essential, because the address returned must be that of the entry
    // in the list. It is valid only as long as that entry stays in place. The first match wins.
    for (auto& entry : upgrades.Upgrades)
        if (IsEqual(entry)) return &entry;
    return nullptr;
}

const Upgrade* UpgradeSO::LevelRow(int level) const
{
    // Stricter than the LevelRow of UpgradeElement, which clamps: with 4 rows, levels 0 to 3 give
    // a row, while -1 and 4 give null.
    if (level < 0 || level >= static_cast<int>(Levels.size())) return nullptr;
    return &Levels[level];
}

bool UpgradeSO::HasNextLevel(int level) const
{
    // With 4 rows, level 2 has a next one and level 3 has none. The saturating sum keeps the
    // largest int from wrapping to a negative number, which would pass as below the size.
    return level >= 0 && SaturatingInt::Add(level, 1) < static_cast<int>(Levels.size());
}

bool UpgradeSO::GetUpgradeNameAndDescription(std::string& name, std::string& description) const
{
    using Keys = UpgradesLocalizationConsts;
    const std::string family = LocalizationService::FamilyName(MobType);
    switch (UpgradeType) {
    // The leading :: is needed because the member UpgradeType hides the enum of the same name
    // inside the class.
    case ::UpgradeType::IncreaseMaxOfflineCoins:
        name = Translate(Keys::OFFLINE_GOLD_TITLE);
        description = Translate(Keys::OFFLINE_GOLD_DESCRIPTION);
        return true;
    case ::UpgradeType::IncreaseMaxOfflineGems:
        name = Translate(Keys::OFFLINE_GEMS_TITLE);
        description = Translate(Keys::OFFLINE_GEMS_DESCRIPTION);
        return true;
    case ::UpgradeType::BuyNewSpawnerCell:
        name = Translate(Keys::SPAWNER_CELLS);
        description = Translate(Keys::SPAWNER_CELLS_COUNT_DESCRIPTION);
        return true;
    case ::UpgradeType::BuyNewFightingCell:
        name = Translate(Keys::DAMAGE_CELLS);
        description = Translate(Keys::DUNGEON_CELLS_COUNT_DESCRIPTION);
        return true;
    case ::UpgradeType::BuyNewMobCell:
        name = Translate(Keys::MOB_CELLS);
        description = Translate(Keys::MOB_CELLS_DESCRIPTION);
        return true;
    case ::UpgradeType::IncreaseMaxSpawnerCellsIncome:
        // The family name is appended after a space, so a title "Income" for Slime reads "Income
        // Slime"; word order in a translation has to allow for the name at the end.
        name = Translate(Keys::MOB_INCOME_TITLE) + " " + family;
        description = Translate(Keys::MOB_INCOME_DESCRIPTION) + " " + family + "!";
        return true;
    case ::UpgradeType::IncreaseMaxFightingCellsDPS:
        name = Translate(Keys::MOB_DPS_TITLE) + " " + family;
        description = Translate(Keys::MOB_DPS_DESCRIPTION) + " " + family + "!";
        return true;
    case ::UpgradeType::IncreaseMaxMiningCellsCount:
        name = Translate(Keys::MINING_CELLS);
        description = Translate(Keys::MINING_CELLS_COUNT_DESCRIPTION);
        return true;
    // Both strings stay untouched here; the caller fills in the item's own texts on false.
    default: return false;
    }
}
