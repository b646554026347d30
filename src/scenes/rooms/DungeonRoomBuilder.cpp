#include "scenes/rooms/DungeonRoomBuilder.h"

#include "board/GameManager.h"
#include "rooms/dungeon/FightCellsController.h"
#include "scenes/MainSceneContext.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/rooms/RoomParts.h"
#include "scenes/world/WorldLayout.h"

void DungeonRoomBuilder::Build(MainSceneContext& scene)
{
    using L = WorldLayout;
    scene.gameManager->FightCellsController = &RoomParts::CellGroup<FightCellsController>(
        scene.Room(RoomType::Dungeon), "FightCellsController",
        CellSlotsTemplate::Grid(L::kFightingCentre, kFightingSlots, 1, {L::kCellSpacing, 0}),
        RoomParts::CellLook(scene, CellController::Type::Fighting, "FightCell", SpriteIds::kCellFighting,
                            L::kCellSize));
}
