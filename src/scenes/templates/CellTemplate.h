#pragma once
#include "board/CellController.h"

#include <string>

class GameObject;

// One cell of a group, made under its position slot and named after its kind and slot
// ("MobCell:3"): the slot picture, the hit area on the cell layer and the "Container" the mob stands in.
class CellTemplate {
public:
    struct Look {
        CellController::Type type = CellController::Type::Mob;
        std::string name;   // "MobCell"
        std::string sprite; // "cell/board"
        float size = 1.6f;  // world units, square
        int layer = 0;      // the cell layer
    };
    static constexpr int kSortingOrder = 1;
    // Pictures that belong to a cell but lie over it (glows, highlights).
    static constexpr int kOverlaySortingOrder = kSortingOrder + 2;

    // Made and awake.
    static CellController& Build(GameObject& slot, const Look& look);
    // Made inactive, for templates that add to it; activate the returned cell's object when done.
    static CellController& Create(GameObject& slot, const Look& look);
    // The picture, the hit area and the container, on a cell object of any controller.
    static void Furnish(GameObject& cell, CellController& controller, const Look& look);
};
