/*
 * Turns the saved FightCells records into cells with mobs and attack controllers. InitializeCells
 * goes through the whole list and AddNewCell handles the last record, both by way of
 * BuildRecordCell. A position is a place in the list, while a record's index identifies its cell.
 */
#include "rooms/dungeon/FightCellsController.h"

#include "board/CellController.h"
#include "board/GameManager.h"
#include "board/MobsDatabase.h"
#include "core/RuntimeDB.h"
#include "platform/GameObject.h"
#include "rooms/dungeon/FightingCellController.h"

void FightCellsController::InitializeCells()
{
    CellsController::InitializeCells();
    if (!RuntimeDB::localUser) return;
    for (size_t i = 0; i < RuntimeDB::localUser->userProgress.FightCells.size(); ++i) BuildRecordCell(i);
}

void FightCellsController::AddNewCell()
{
    if (!RuntimeDB::localUser) return;
    const auto& cells = RuntimeDB::localUser->userProgress.FightCells;
    // Only the last record is looked at, so this must follow each purchase; if its cell already
    // exists, nothing happens.
    if (!cells.empty() && !CellByIndex(cells.back().index)) BuildRecordCell(cells.size() - 1);
}

void FightCellsController::BuildRecordCell(size_t position)
{
    const FightCell& record = RuntimeDB::localUser->userProgress.FightCells[position];
    const Built built = BuildCell(record, "FightCells", position);
    // A record that gives no cell is skipped, and the rest of the list is still built.
    if (!built.cell) return;
    if (built.mob) SpawnMobToCell(record);
    // An existing controller is reused, so a cell does not get a second one running attacks.
    auto* fighting = built.cell->GetComponent<FightingCellController>();
    if (!fighting) fighting = &built.cell->gameObject().AddComponent<FightingCellController>();
    fighting->Init(record.index);
}

void FightCellsController::SpawnMobToCell(const FightCell& record)
{
    // By the record's index, not its place in the list: a damaged list may hold gaps.
    CellController* cell = CellByIndex(record.index);
    const MobSO* mob = MobsDatabase::GetMob(record.Mob);
    if (cell && mob && GameManager::Instance) GameManager::Instance->SpawnMob(*mob, *cell);
}
