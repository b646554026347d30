#include "core/records/UserIncome.h"

#include "board/MobsDatabase.h"
#include "core/RuntimeDB.h"
#include "core/records/UserProgress.h"
#include "economy/UserProgressDatabase.h"

namespace {
double FamilyIncomeUpgrade(const UserUpgrades& upgrades, MobType mobType)
{
    return upgrades.GetUpgradeMultiplayerByType(UpgradeType::IncreaseMaxSpawnerCellsIncome, mobType, PotionType::None,
                                                UpgradeRoomType::Main);
}
} // namespace

double UserIncome::UpgradeMultiplier(MobType mobType)
{
    if (!RuntimeDB::localUser) return 1;
    return FamilyIncomeUpgrade(RuntimeDB::localUser->userProgress.Upgrades, mobType);
}

double UserIncome::IncomeFromSpawners(const UserProgress& progress)
{
    const auto& catalogue = MobsDatabase::Instance();
    double total = 0;
    if (!catalogue) return total;
    for (const auto& cell : progress.SpawnerCells) {
        if (cell.Mob.IsEmpty()) continue;
        // A damaged record may name a kind the catalogue lacks; such a cell earns nothing.
        const MobSO* mob = catalogue->GetMobByID(cell.Mob._id);
        if (!mob) continue;
        total += mob->mobIncome * FamilyIncomeUpgrade(progress.Upgrades, mob->MobType);
    }
    if (const auto& table = UserProgressDatabase::Instance()) total *= table->IncomeFactor(progress.Level.userLevel);
    return total;
}

void UserIncome::RecalculateIncomeFromSpawners()
{
    coinsPerSecond = 0;
    if (RuntimeDB::localUser) coinsPerSecond = IncomeFromSpawners(RuntimeDB::localUser->userProgress);
    RuntimeDB::SaveUser();
}
