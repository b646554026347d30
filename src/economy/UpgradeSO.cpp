#include "economy/UpgradeSO.h"

#include "core/EnumExtensions.h"
#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "core/records/User.h"

bool UpgradeSO::IsEqual(const Upgrade& entry) const
{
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
    for (auto& entry : upgrades.Upgrades)
        if (IsEqual(entry)) return &entry;
    return nullptr;
}

const Upgrade* UpgradeSO::LevelRow(int level) const
{
    if (level < 0 || level >= static_cast<int>(Levels.size())) return nullptr;
    return &Levels[level];
}

bool UpgradeSO::HasNextLevel(int level) const
{
    return level >= 0 && level + 1 < static_cast<int>(Levels.size());
}
