#pragma once
#include "core/Enums.h"
#include "core/records/Upgrade.h"

#include <string>
#include <vector>

struct UserUpgrades;

// One upgrade of the catalogue: its four keys, pictures, fallback texts and level table.
// Row L of Levels holds the effect value at level L and the price of going from L to L + 1.
class UpgradeSO {
public:
    ::UpgradeType UpgradeType = ::UpgradeType::None;
    ::MobType MobType = ::MobType::None;
    ::PotionType PotionType = ::PotionType::None;
    ::UpgradeRoomType UpgradeRoomType = ::UpgradeRoomType::Main;
    std::string upgradeSprite;
    std::string additionalSprite; // empty when the item has none
    std::string upgradeName;
    std::string upgradeDescription;
    std::vector<Upgrade> Levels;

    // Same four keys as the player's entry.
    bool IsEqual(const Upgrade& entry) const;
    // The player's entry with this item's keys (logged first); null when the list has none.
    Upgrade* GetUpgradeReference() const;
    Upgrade* GetUpgradeReference(UserUpgrades& upgrades) const;

    // Localised title and description by kind (family kinds add the family name); false for kinds without
    // texts of their own, which show upgradeName and upgradeDescription. A text the table lacks reads empty.
    bool GetUpgradeNameAndDescription(std::string& name, std::string& description) const;

    // The level-table row, or null past either end.
    const Upgrade* LevelRow(int level) const;
    // The table goes on past `level` (the last row is the maximum; its price is never paid).
    bool HasNextLevel(int level) const;

    bool operator==(const UpgradeSO&) const = default;
};
