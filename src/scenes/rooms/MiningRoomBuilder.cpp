#include "scenes/rooms/MiningRoomBuilder.h"

#include "board/GameManager.h"
#include "rooms/mining/MiningCellsController.h"
#include "scenes/MainSceneContext.h"
#include "scenes/rooms/RoomParts.h"
#include "scenes/world/WorldLayout.h"

void MiningRoomBuilder::Build(MainSceneContext& scene)
{
    // The mining room brings its own slots and cells.
    scene.gameManager->MiningCellsController = &RoomParts::CellGroup<MiningCellsController>(
        scene.Room(RoomType::Mining), "MiningCellsController", {}, WorldLayout::kCellSize, {});
}
