/*
 * Builds the mining cells' group in the mining room and a strip of small resource counters on that
 * room's controls. The group gets its slots and a function that makes a cell on a slot, and is
 * then stored on the game manager, which must already be set in the scene.
 */
#include "scenes/rooms/MiningRoomBuilder.h"

#include "board/GameManager.h"
#include "platform/GameObject.h"
#include "rooms/mining/MiningCellController.h"
#include "rooms/mining/MiningCellsController.h"
#include "scenes/InterfaceLayout.h"
#include "scenes/MainSceneContext.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/rooms/RoomParts.h"
#include "scenes/templates/CellSlotsTemplate.h"
#include "scenes/templates/MiningCellTemplate.h"
#include "scenes/templates/ResourceCountersTemplate.h"
#include "scenes/world/WorldLayout.h"

namespace {
using L = WorldLayout;
constexpr Vec2 kCellsCentre{0, -1.5f}; // on the floor, as the dungeon's fighting cells

} // namespace

void MiningRoomBuilder::Build(MainSceneContext& scene)
{
    GameObject& room = scene.Room(RoomType::Mining);
    GameObject& controls = scene.Controls(RoomType::Mining);
    GameObject& object = GameObject::Create("MiningCellsController", &room);
    // The slots form a single row, so the grid below can do with a row spacing of 0.
    auto& group = object.AddComponent<MiningCellsController>();
    // The slots hold the locked-cell picture as a child, which a built cell replaces.
    group.CellsContainer = &CellSlotsTemplate::Build(
        object, "MiningCellsControllerSlots",
        CellSlotsTemplate::Grid(kCellsCentre, kMiningSlots, 1, {L::kCellSpacing, 0}), L::kCellSize, true);
    const CellTemplate::Look look =
        RoomParts::CellLook(scene, CellController::Type::Mining, "MiningCell", SpriteIds::kCellMining, L::kCellSize);
    // The cell maker is kept by the group and takes the controls as a pointer, so they must live
    // as long as cells can still be made. The look is copied into it.
    GameObject* cards = &controls;
    group.Cell_pf = [look, cards](GameObject& slot) -> CellController& {
        return *MiningCellTemplate::Build(slot, look, *cards).GetComponent<CellController>();
    };
    scene.gameManager->MiningCellsController = &group;

    ResourceCountersTemplate::Options small;
    small.columns = 8;
    small.counterSize = {66, 40};
    small.fontSize = 15;
    small.incomesFromBelow = true;
    // Under the top bar and the room button, over the wall where no cell stands.
    constexpr float kStripTop = InterfaceLayout::kEdgeMargin + InterfaceLayout::kBarHeight + 68;
    // kStripTop is the strip's upper edge while the offset places a centre, so half a counter's
    // height, 40 / 2 = 20, is added.
    ResourceCountersTemplate::Build(controls, kSmallStripName, {0.5f, 0}, {0, kStripTop + small.counterSize.y / 2},
                                    small);
}
