#pragma once
#include <cstdint>

// One row of the level table: the cell limits from a player level on.
struct OpenProgressByLevel {
    int32_t levelToOpen = 0; // descriptive; rows are looked up by position
    int32_t spawnerCells = 0;
    int32_t mobCells = 0;
    int32_t fightCells = 0;
    int32_t miningCells = 0; // mining cells the level allows; the first comes free (MiningCellsController)

    bool operator==(const OpenProgressByLevel&) const = default;
};
