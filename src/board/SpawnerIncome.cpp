/*
 * Computes a coin rate by adding up mob income times family upgrade over the occupied spawner
 * cells, then scaling the sum by the level factor. RecalculateIncomeFromSpawners stores the local
 * user's rate in the given income and saves; without a user it stores 0 and still asks for the
 * save.
 */
#include "board/SpawnerIncome.h"

#include "board/MobsDatabase.h"
#include "board/UserProgressDatabase.h"
#include "core/RuntimeDB.h"
#include "core/records/User.h"
#include "core/records/UserProgress.h"

namespace {
double FamilyIncomeUpgrade(const UserUpgrades& upgrades, MobType mobType)
{
    return upgrades.GetUpgradeMultiplierByType(UpgradeType::IncreaseMaxSpawnerCellsIncome, mobType, PotionType::None,
                                               UpgradeRoomType::Main);
}
} // namespace

double SpawnerIncome::UpgradeMultiplier(MobType mobType)
{
    if (!RuntimeDB::localUser) return 1;
    return FamilyIncomeUpgrade(RuntimeDB::localUser->userProgress.Upgrades, mobType);
}

double SpawnerIncome::IncomeFromSpawners(const UserProgress& progress)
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
    // Applied once to the whole sum: two cells of 10 with upgrade 1 and factor 1.5 give 30.
    // Without a level table the sum stays unscaled.
    if (const auto& table = UserProgressDatabase::Instance()) total *= table->IncomeFactor(progress.Level.userLevel);
    return total;
}

void SpawnerIncome::RecalculateIncomeFromSpawners(UserIncome& income)
{
    income.coinsPerSecond = 0;
    if (RuntimeDB::localUser) income.coinsPerSecond = IncomeFromSpawners(RuntimeDB::localUser->userProgress);
    RuntimeDB::SaveUser();
}
