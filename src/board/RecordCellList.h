#pragma once
#include <algorithm>
#include <vector>

// Record cell lists of the player record (MobCells, SpawnerCells, FightCells, MiningCells).
class RecordCellList {
public:
    // Appends the next record cell: the smallest index no cell uses yet, which is the list's length for
    // every list the game itself wrote (0, 1, 2 ...). A damaged list with a gap gets the gap filled instead
    // of a second cell with an index that is taken already.
    template <class T> static T& Append(std::vector<T>& cells)
    {
        int index = 0;
        while (std::any_of(cells.begin(), cells.end(), [index](const T& cell) { return cell.index == index; })) ++index;
        return cells.emplace_back(index);
    }
};
