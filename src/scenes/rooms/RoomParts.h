#pragma once
#include "board/CellsController.h"
#include "core/Enums.h"
#include "platform/GameObject.h"
#include "scenes/templates/CellSlotsTemplate.h"
#include "scenes/templates/CellTemplate.h"

#include <string>
#include <utility>
#include <vector>

struct MainSceneContext;
struct RoomLook;

// What every room builder makes its room of.
class RoomParts {
public:
    // The room "Room:<type>" at its place in the row, parked below it until the game manager has
    // initialised, on its blocks. Made inactive; the scene wakes it once everything is wired.
    static GameObject& Room(const MainSceneContext& scene, RoomType type);
    // The room's art (blocks and sky colours) from the scene's data folder, read once.
    static const RoomLook& Look(const MainSceneContext& scene, RoomType type);

    static CellTemplate::Look CellLook(const MainSceneContext& scene, CellController::Type type, const char* name,
                                       const char* sprite, float size);

    // A cell group "name" in `room` with its position slots; `cellTemplate` makes a cell on a slot.
    template <class Group>
    static Group& CellGroup(GameObject& room, const char* name, const std::vector<Vec2>& slots, float size,
                            CellsController::CellTemplate cellTemplate)
    {
        GameObject& object = GameObject::Create(name, &room);
        auto& group = object.AddComponent<Group>();
        group.CellsContainer = &CellSlotsTemplate::Build(object, std::string(name) + "Slots", slots, size);
        group.Cell_pf = std::move(cellTemplate);
        return group;
    }
    // A group of plain cells of one look.
    template <class Group>
    static Group& CellGroup(GameObject& room, const char* name, const std::vector<Vec2>& slots,
                            const CellTemplate::Look& look)
    {
        return CellGroup<Group>(room, name, slots, look.size, [look](GameObject& slot) -> CellController& {
            return CellTemplate::Build(slot, look);
        });
    }
};
