#pragma once
#include "scenes/templates/CellTemplate.h"

// A spawner cell: a cell with a flag ("Flag": the SpawnerController and its animator) that shows whether
// a mob stands on it and earns: a dim coin badge in the corner while empty; while working (the flag
// "isActivated") a golden glow round the cell and a coin rising every second, and the mob on it hopping
// (SpawnerClips, SpawnerCellView).
class SpawnerCellTemplate {
public:
    static CellController& Build(GameObject& slot, const CellTemplate::Look& look);
};
