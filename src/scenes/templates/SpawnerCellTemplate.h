#pragma once
#include "scenes/templates/CellTemplate.h"

// A spawner cell: a cell with a coin flag in its corner that dims while the cell is empty and pulses
// while a mob stands on it and earns (the flag "isActivated" of the flag's animation).
class SpawnerCellTemplate {
public:
    static constexpr const char* kIdleClip = "FlagIdle";
    static constexpr const char* kActiveClip = "FlagActive";

    static CellController& Build(GameObject& slot, const CellTemplate::Look& look);
};
