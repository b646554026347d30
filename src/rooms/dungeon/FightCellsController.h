#pragma once
#include "board/CellsController.h"

// The dungeon's fighting cells. Their cells and attack cycles come with the dungeon room; until then the
// group builds nothing and the record's fighting cells stay as they are.
class FightCellsController : public CellsController {
public:
    FightCellsController() : CellsController("fighting") {}
};
