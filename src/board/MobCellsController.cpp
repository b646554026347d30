/*
 * Keeps the player's saved board cells and the mob views on them in step. Loading goes from
 * records to views: each record gets a cell, and a view if it names a mob, with no price or
 * experience involved. Spawning goes the other way: the record is written, experience granted and
 * the user saved before SpawnMob places the view. Both paths end in SpawnMob, which also maintains
 * the Mobs list.
 */
#include "board/MobCellsController.h"

#include "board/BoardEvents.h"
#include "board/CellController.h"
#include "board/GameManager.h"
#include "board/MobController.h"
#include "board/MobsDatabase.h"
#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "core/SaturatingInt.h"
#include "platform/Random.h"

#include <algorithm>

namespace {
// Adds half the kind's experience; a changed level is announced.
void GrantExperience(const MobSO& mob)
{
    // The level is held by reference, so AddExp changes the saved progress directly, and the old
    // number has to be copied first to notice a level-up. A kind worth 10 experience grants 5
    // here.
    UserLevel& level = RuntimeDB::localUser->userProgress.Level;
    const int before = level.userLevel;
    level.AddExp(mob.MobExperience / 2);
    if (mob.MobExperience > 0)
        RuntimeDB::localUser->userProgress.Tasks.CollectExp(mob.MobExperience / 2, TaskSave::WithNextSave);
    if (level.userLevel != before) GameManager::OnUserLevelChange.Raise();
}

bool AnyMob(const auto& cells)
{
    return std::any_of(cells.begin(), cells.end(), [](const auto& cell) { return !cell.Mob.IsEmpty(); });
}

// Mobs outside the merge board count too, so a player whose only mob is on a fight or mining cell
// still has to pay.
bool OwnsAnyMob(const UserProgress& progress)
{
    return AnyMob(progress.MobCells) || AnyMob(progress.SpawnerCells) || AnyMob(progress.FightCells) ||
           AnyMob(progress.MiningCells) || AnyMob(progress.TransitionCells);
}
} // namespace

void MobCellsController::InitializeCells()
{
    CellsController::InitializeCells();
    if (!RuntimeDB::localUser) return;
    for (size_t i = 0; i < RuntimeDB::localUser->userProgress.MobCells.size(); ++i) BuildRecordCell(i);
}

void MobCellsController::AddNewCell()
{
    if (!RuntimeDB::localUser) return;
    const auto& cells = RuntimeDB::localUser->userProgress.MobCells;
    // Looks at the last record only, and a record that already has its cell is skipped, so calling
    // this again does not build a second one.
    if (!cells.empty() && !CellByIndex(cells.back().index)) BuildRecordCell(cells.size() - 1);
}

void MobCellsController::BuildRecordCell(size_t position)
{
    const Built built = BuildCell(RuntimeDB::localUser->userProgress.MobCells[position], "MobCells", position);
    if (built.cell && built.mob) SpawnMob(*built.mob, *built.cell);
}

std::vector<CellController*> MobCellsController::FreeCells() const
{
    std::vector<CellController*> free;
    for (const auto& cell : Cells)
        if (cell && cell->IsFree()) free.push_back(cell.get());
    return free;
}

void MobCellsController::SpawnMobRandom(const MobSO* mob)
{
    if (!RuntimeDB::localUser) return;
    if (!mob) {
        GameLogger::LogWarning("SpawnMobRandom: the spawn kind is not in the catalogue; nothing spawned");
        return;
    }
    // The free cells are collected before the price is touched, so a full board costs the player
    // nothing.
    const std::vector<CellController*> free = FreeCells();
    if (free.empty()) {
        OnBoardFull.Raise();
        return;
    }
    User& user = *RuntimeDB::localUser;
    const double price = GameManager::GetMobPrice();
    // The free spawn needs both conditions: too few coins and no mob in any cell list. In every
    // other case the withdrawal decides, and a refused one returns before events, counters or
    // records change.
    if (!user.currency.CanBuyCoins(price) && !OwnsAnyMob(user.userProgress)) {
        // Without a mob nothing earns coins again: this one is free, so the game can go on.
        GameLogger::LogWarning("No mob anywhere and too few coins for one: this spawn is free");
    } else if (!user.currency.WithdrawCoins(price)) {
        return;
    }

    BoardEvents::spawned.Raise();
    SaturatingInt::Increment(user.userProgress.Leaderboard.spawnedMobs);
    // The index is used unchecked, so it relies on Range leaving out its upper bound: with 3 free
    // cells it must give 0, 1 or 2.
    CellController& cell = *free[Random::Range(0, static_cast<int>(free.size()))];
    if (Cell* record = cell.GetRealCell()) record->Mob = MobReference(mob->id());
    GrantExperience(*mob);
    user.userProgress.Tasks.SpawnMob(mob->MobType, TaskSave::WithNextSave);
    BoardEvents::bought.Raise(*mob);
    // Saving follows the record, experience and task changes so that one save covers them all; the
    // price is refreshed afterwards, as this purchase was charged at the old one.
    RuntimeDB::SaveUser();
    GameManager::UpdateMobPrice();
    SpawnMob(*mob, cell);
}

void MobCellsController::SpawnMobInCell(const MobSO& mob, CellController& cell)
{
    if (!RuntimeDB::localUser) return;
    if (Cell* record = cell.GetRealCell()) record->Mob = MobReference(mob.id());
    GrantExperience(mob);
    RuntimeDB::SaveUser();
    SpawnMob(mob, cell);
}

void MobCellsController::SpawnMob(const MobSO& mob, CellController& cell)
{
    // PlaceMob can return null; the record written by the caller stays, and only the view is
    // absent.
    MobController* view = PlaceMob(mob, cell);
    if (!view) return;
    // Pooled views come back; one entry each keeps the list as long as the pool.
    for (const auto& known : Mobs)
        if (known.get() == view) return;
    Mobs.emplace_back(view);
}
