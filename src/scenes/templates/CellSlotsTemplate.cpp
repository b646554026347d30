/*
 * Lays out the fixed places of a cell group. Grid computes positions around a centre, and Build
 * turns any list of positions into numbered slot objects, each with a faded locked picture.
 */
#include "scenes/templates/CellSlotsTemplate.h"

#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "scenes/art/SpriteIds.h"

GameObject& CellSlotsTemplate::Build(GameObject& parent, const std::string& name, const std::vector<Vec2>& positions,
                                     float size, bool pictureAsChild)
{
    GameObject& container = GameObject::Create(name, &parent);
    for (size_t i = 0; i < positions.size(); ++i) {
        GameObject& slot = GameObject::Create("Slot:" + std::to_string(i), &container);
        slot.transform.localPosition = {positions[i].x, positions[i].y, 0};
        // Either the slot itself or a separate child carries the picture. With a child, the
        // picture can be removed without touching the slot.
        GameObject& holder = pictureAsChild ? GameObject::Create("Placeholder", &slot) : slot;
        auto& locked = holder.AddComponent<SpriteRenderer>();
        locked.sprite = SpriteIds::kCellLocked;
        locked.size = {size, size};
        locked.color.a = kLockedAlpha;
        locked.sortingOrder = kSortingOrder;
    }
    return container;
}

// Offsets are symmetric: four columns stand at -1.5, -0.5, 0.5 and 1.5 spacings from the centre.
// Row 0 gets the highest y, and zero columns or rows give an empty list.
std::vector<Vec2> CellSlotsTemplate::Grid(Vec2 centre, int columns, int rows, Vec2 spacing)
{
    std::vector<Vec2> positions;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            positions.push_back({centre.x + (column - (columns - 1) / 2.f) * spacing.x,
                                 centre.y - (row - (rows - 1) / 2.f) * spacing.y});
    return positions;
}
