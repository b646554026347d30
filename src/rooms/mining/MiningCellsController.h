#pragma once
#include "board/CellsController.h"

// The mining room's cells. Their cells and mining cycles come with the mining room; until then the group
// builds nothing and the record's mining cells stay as they are.
class MiningCellsController : public CellsController {
public:
    MiningCellsController() : CellsController("mining") {}
};
