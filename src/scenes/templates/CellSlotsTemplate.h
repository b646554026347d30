#pragma once
#include "platform/Math.h"

#include <string>
#include <vector>

class GameObject;

// The position slots of a cell group: a container with one child "Slot:N" a position, in order. An
// empty slot (no cell bought yet) shows the locked slot picture, faded, under where its cell will be.
// With `pictureAsChild` the picture stands on a child "Placeholder", for groups that remove it when the
// slot's cell is built.
class CellSlotsTemplate {
public:
    static constexpr int kSortingOrder = 0;
    static constexpr float kLockedAlpha = 0.7f;

    static GameObject& Build(GameObject& parent, const std::string& name, const std::vector<Vec2>& positions,
                             float size, bool pictureAsChild = false);
    // `columns` x `rows` positions centred on `centre`, rows top to bottom, `spacing` apart.
    static std::vector<Vec2> Grid(Vec2 centre, int columns, int rows, Vec2 spacing);
};
