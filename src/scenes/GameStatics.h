#pragma once

// The game's process-wide state in one list: the player record and its switches, the static
// notifications (board, level, achievements, potions, tutorial slots, dungeon), the published catalogues, the
// board input switch, the log switch and the runner's hooks. Reset puts all of it back to how a fresh
// process starts, for whatever runs the game more than once in a process (the tests). A new static
// event or catalogue is added here.
class GameStatics {
public:
    static void Reset();
};
