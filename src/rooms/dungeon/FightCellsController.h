#pragma once
#include "board/CellsController.h"

struct FightCell;

// The dungeon's fighting cells, built from the record's FightCells and bought by upgrade. Each cell
// carries a FightingCellController that runs its mob's attacks.
class FightCellsController : public CellsController {
public:
    FightCellsController() : CellsController("fighting") {}

    void InitializeCells() override;
    void AddNewCell() override;
    // The record's kind onto the built cell with the record's index, through the game manager.
    void SpawnMobToCell(const FightCell& record);

private:
    void BuildRecordCell(size_t position);
};
