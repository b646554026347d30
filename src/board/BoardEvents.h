#pragma once
#include "board/CellController.h"
#include "platform/Event.h"
#include "platform/ScopedStatic.h"

class MobSO;

// What happens on the board, raised where it happens. The layers above listen (the tutorial, the
// achievements, the sounds, the pop-ups); the board knows none of them.
struct BoardEvents {
    // The spawn button was pressed, before anything is bought.
    static inline SceneScoped<Event<>> spawnPressed;
    // The spawn button bought this kind (its place on the board follows).
    static inline SceneScoped<Event<const MobSO&>> bought;
    // A new mob came onto the board: a bought one or a merge's result.
    static inline SceneScoped<Event<>> spawned;
    // Two equal mobs left their cells to become one of the next tier; raised before the result is placed.
    static inline SceneScoped<Event<>> merged;
    // The merge's result stands on its cell (its spawn sound played, the record saved).
    static inline SceneScoped<Event<>> mergeLanded;
    // Two equal mobs whose next tier lies in a chapter the dungeon has not reached; with that kind.
    static inline SceneScoped<Event<const MobSO&>> mergeRefused;
    // A mob was moved onto a cell (a free one, or by an exchange).
    static inline SceneScoped<Event<>> placed;
    // A mob was dropped on a free spawner, transition or fighting cell (raised before it moves there).
    static inline SceneScoped<Event<CellController::Type>> dropped;
    // A mob went through the sell cell (SellCellController::OnMobSold says what it paid).
    static inline SceneScoped<Event<>> sold;
    // A mob struck (the moment of its attack animation).
    static inline SceneScoped<Event<>> struck;
};
