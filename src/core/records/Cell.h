#pragma once
#include "core/records/MobReference.h"

// A cell of one of the rooms: its slot among the scene's cells of its kind and the mob standing on it.
struct Cell {
    int index = 0;
    MobReference Mob;

    Cell() = default;
    explicit Cell(int cellIndex) : index(cellIndex) {}

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("index", self.index);
        v("Mob", self.Mob);
    }
    bool operator==(const Cell&) const = default;
};

// The kinds that add nothing to the base; kept apart so each list holds its own kind.
struct MobCell : Cell {
    using Cell::Cell;
    bool operator==(const MobCell&) const = default;
};
struct SpawnerCell : Cell {
    using Cell::Cell;
    bool operator==(const SpawnerCell&) const = default;
};
struct FightCell : Cell {
    using Cell::Cell;
    bool operator==(const FightCell&) const = default;
};
struct TransitionCell : Cell {
    using Cell::Cell;
    bool operator==(const TransitionCell&) const = default;
};
