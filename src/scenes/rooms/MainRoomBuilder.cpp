/*
 * Places the cells of the main room and gives the game manager a pointer to each group, then fills
 * the bottom row of the room's controls. The two halves share only the scene and do not depend on
 * each other's results. One dereferences the scene's game manager and the other its interface
 * controller, so both have to exist before Build is called.
 */
#include "scenes/rooms/MainRoomBuilder.h"

#include "board/GameManager.h"
#include "board/MobCellsController.h"
#include "board/SellCellController.h"
#include "board/SpawnerCellsController.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "scenes/InterfaceLayout.h"
#include "scenes/MainSceneContext.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/rooms/RoomParts.h"
#include "scenes/templates/MenuButtonTemplate.h"
#include "scenes/templates/SellCellTemplate.h"
#include "scenes/templates/SpawnButtonTemplate.h"
#include "scenes/templates/SpawnerCellTemplate.h"
#include "scenes/world/WorldLayout.h"
#include "ui/MainUIController.h"

namespace {
using L = WorldLayout;

void Board(MainSceneContext& scene, GameObject& room)
{
    using Type = CellController::Type;
    GameManager& manager = *scene.gameManager;
    const CellTemplate::Look spawnerLook =
        RoomParts::CellLook(scene, Type::Spawner, "SpawnerCell", SpriteIds::kCellSpawner, L::kCellSize);
    // 3 columns by 2 rows make kSpawnerSlots, and the board's 4 by 3 below make kBoardSlots. The
    // grid numbers are written separately from those constants, so change them together.
    manager.SpawnerCellsController = &RoomParts::CellGroup<SpawnerCellsController>(
        room, "SpawnerCellsController",
        CellSlotsTemplate::Grid(L::kSpawnerCentre, 3, 2, {L::kCellSpacing, L::kRowSpacing}), L::kCellSize,
        [spawnerLook](GameObject& slot) -> CellController& { return SpawnerCellTemplate::Build(slot, spawnerLook); });
    manager.MobCellsController = &RoomParts::CellGroup<MobCellsController>(
        room, "MobCellsController", CellSlotsTemplate::Grid(L::kBoardCentre, 4, 3, {L::kCellSpacing, L::kRowSpacing}),
        RoomParts::CellLook(scene, Type::Mob, "MobCell", SpriteIds::kCellBoard, L::kCellSize));
    // The sell cell stands alone, outside a group, so its position is set by hand. The parts give
    // the cell for its transform and the sellCell for the manager.
    const SellCellTemplate::Parts sell = SellCellTemplate::Build(room, L::kCellSize, scene.cellLayer);
    sell.cell->transform().localPosition = {L::kSellPlace.x, L::kSellPlace.y, 0};
    manager.SellCell = sell.sellCell;
}

void Controls(MainSceneContext& scene)
{
    using IL = InterfaceLayout;
    GameObject& controls = scene.Controls(RoomType::Main);
    const SpawnButtonTemplate::Parts spawn =
        SpawnButtonTemplate::Build(controls, {0.5f, 1}, IL::kSpawnButtonSize, {0, -IL::kBottomRowLift});
    MainUIController& ui = *scene.ui;
    // These three parts are passed on by pointer; the two menu buttons below are not kept and are
    // known by their names.
    ui.SpawnButton = spawn.button;
    ui.MobImage = spawn.mobImage;
    ui.MobPriceText = spawn.priceText;
    using End = MenuButtonTemplate::End;
    MenuButtonTemplate::Build(controls, MainRoomBuilder::kUpgradesButtonName, End::Left, MainRoomBuilder::kUpgradeIcon,
                              "upgrades_title");
    MenuButtonTemplate::Build(controls, MainRoomBuilder::kSettingsButtonName, End::Right,
                              MainRoomBuilder::kSettingsIcon, "settings_title");
}
} // namespace

void MainRoomBuilder::Build(MainSceneContext& scene)
{
    Board(scene, scene.Room(RoomType::Main));
    Controls(scene);
}
