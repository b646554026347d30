/*
 * Builds the cells and mobs of the local user's spawner records. At initialisation each mob waits
 * a random time of up to one second before it is spawned, while a newly added cell gets its mob at
 * once.
 */
#include "board/SpawnerCellsController.h"

#include "board/CellController.h"
#include "board/GameManager.h"
#include "board/MobsDatabase.h"
#include "core/RuntimeDB.h"
#include "platform/Random.h"

void SpawnerCellsController::InitializeCells()
{
    CellsController::InitializeCells();
    if (!RuntimeDB::localUser) return;
    for (size_t i = 0; i < RuntimeDB::localUser->userProgress.SpawnerCells.size(); ++i) BuildRecordCell(i, false);
}

void SpawnerCellsController::AddNewCell()
{
    if (!RuntimeDB::localUser) return;
    const auto& cells = RuntimeDB::localUser->userProgress.SpawnerCells;
    // Looks at the last record only, so one call adds at most one cell, and a repeated call does
    // nothing once that cell exists.
    if (!cells.empty() && !CellByIndex(cells.back().index)) BuildRecordCell(cells.size() - 1, true);
}

void SpawnerCellsController::BuildRecordCell(size_t position, bool atOnce)
{
    const Built built = BuildCell(RuntimeDB::localUser->userProgress.SpawnerCells[position], "SpawnerCells", position);
    if (!built.cell || !built.mob) return;
    if (atOnce) {
        if (GameManager::Instance) GameManager::Instance->SpawnMob(*built.mob, *built.cell);
        return;
    }
    built.cell->awaitingMob = true;
    StartTask(PlaceAfterWait(built.cell, Random::Range(0.f, kMaxArrivalSeconds)));
}

Task SpawnerCellsController::PlaceAfterWait(Ref<CellController> cell, float seconds)
{
    auto wait = WaitSeconds(seconds); // named: see WaitUntil
    co_await wait;
    // The cell may have gone during the wait, so the Ref is tested before use.
    if (!cell) co_return;
    cell->awaitingMob = false;
    // The record is read again: it is what the view must show.
    const MobSO* mob = MobsDatabase::GetMob(MobReference(cell->RecordMobId()));
    // A mob that reached the cell during the wait is kept.
    if (mob && !cell->Mob() && GameManager::Instance) GameManager::Instance->SpawnMob(*mob, *cell);
}
