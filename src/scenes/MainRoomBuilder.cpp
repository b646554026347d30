#include "scenes/MainRoomBuilder.h"

#include "board/GameManager.h"
#include "board/InputController.h"
#include "board/MobCellsController.h"
#include "board/MobsPoolController.h"
#include "board/SellCellController.h"
#include "board/SpawnerCellsController.h"
#include "board/TransactionsManager.h"
#include "core/EnumExtensions.h"
#include "economy/OfflineRewardController.h"
#include "platform/GameObject.h"
#include "platform/LayerMask.h"
#include "platform/SpriteRenderer.h"
#include "rooms/dungeon/FightCellsController.h"
#include "rooms/mining/MiningCellsController.h"
#include "scenes/MainInterfaceBuilder.h"
#include "scenes/MainSceneSettings.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/CellSlotsTemplate.h"
#include "scenes/templates/CellTemplate.h"
#include "scenes/templates/MobModelTemplate.h"
#include "scenes/templates/SellCellTemplate.h"
#include "scenes/templates/SpawnerCellTemplate.h"
#include "scenes/templates/TransitionStripTemplate.h"
#include "ui/MainUIController.h"
#include "ui/RoomController.h"

#include <stdexcept>

namespace {
// World layout of a room, in units around its centre; the camera shows 9 x 16 of them.
constexpr float kBoardCellSize = 1.6f;
constexpr float kSpawnerCellSize = 1.5f;
constexpr float kCellSpacing = 1.8f;
constexpr Vec2 kSpawnerCentre{-0.9f, 4.65f};
constexpr Vec2 kSellPlace{2.7f, 4.65f};
constexpr Vec2 kBoardCentre{0, 0.1f};
constexpr Vec2 kFightingCentre{0, -1.5f};
constexpr Vec3 kStripPlace{0, -5.7f, 10}; // from the camera, which stands 10 in front of the rooms
constexpr Vec3 kPoolPlace{0, -100, 0};

CellTemplate::Look Look(CellController::Type type, const char* name, const char* sprite, float size, int layer)
{
    CellTemplate::Look look;
    look.type = type;
    look.name = name;
    look.sprite = sprite;
    look.size = size;
    look.layer = layer;
    return look;
}

template <class Group>
Group& CellGroup(GameObject& room, const char* name, const std::vector<Vec2>& slots, float size,
                 CellsController::CellTemplate cellTemplate)
{
    GameObject& object = GameObject::Create(name, &room);
    auto& group = object.AddComponent<Group>();
    group.CellsContainer = &CellSlotsTemplate::Build(object, std::string(name) + "Slots", slots, size);
    group.Cell_pf = std::move(cellTemplate);
    return group;
}

GameObject& Room(RoomType type, const MainSceneSettings& settings)
{
    GameObject& room = GameObject::Create("Room:" + std::string(EnumExtensions::GetName(type)));
    room.SetActive(false);
    const float x = settings.RoomX(type);
    room.transform.localPosition = {x, 0, 0};
    auto& controller = room.AddComponent<RoomController>();
    controller.RandomPos = {x, -settings.roomParkingDrop, 0};
    return room;
}

GameObject& CraftingLight(GameObject& room)
{
    GameObject& light = GameObject::Create("CraftingLight", &room);
    auto& glow = light.AddComponent<SpriteRenderer>();
    glow.sprite = SpriteIds::kPanel;
    glow.color = Color::Rgb(255, 214, 140, 50);
    glow.size = {9, 16};
    glow.sortingOrder = -5;
    light.SetActive(false);
    return light;
}
} // namespace

MainRoomBuilder::Parts MainRoomBuilder::Build(GameObject& camera, const MainSceneSettings& settings)
{
    const int layer = LayerMask::Define(settings.cellLayerName);
    if (layer < 0) throw std::runtime_error("No free layer for the cells' layer \"" + settings.cellLayerName + "\"");

    Parts parts;
    for (RoomType type : {RoomType::Main, RoomType::Mining, RoomType::Dungeon, RoomType::Crafting})
        parts.rooms[static_cast<size_t>(type)] = &Room(type, settings);
    GameObject& main = *parts.rooms[static_cast<size_t>(RoomType::Main)];

    using Type = CellController::Type;
    const CellTemplate::Look spawnerLook =
        Look(Type::Spawner, "SpawnerCell", SpriteIds::kCellSpawner, kSpawnerCellSize, layer);
    auto& spawners = CellGroup<SpawnerCellsController>(
        main, "SpawnerCellsController", CellSlotsTemplate::Grid(kSpawnerCentre, 3, 2, {kCellSpacing, 1.7f}),
        kSpawnerCellSize,
        [spawnerLook](GameObject& slot) -> CellController& { return SpawnerCellTemplate::Build(slot, spawnerLook); });
    const CellTemplate::Look boardLook = Look(Type::Mob, "MobCell", SpriteIds::kCellBoard, kBoardCellSize, layer);
    auto& board = CellGroup<MobCellsController>(
        main, "MobCellsController", CellSlotsTemplate::Grid(kBoardCentre, 4, 3, {kCellSpacing, kCellSpacing}),
        kBoardCellSize,
        [boardLook](GameObject& slot) -> CellController& { return CellTemplate::Build(slot, boardLook); });
    const SellCellTemplate::Parts sell = SellCellTemplate::Build(main, kSpawnerCellSize, layer);
    sell.cell->transform().localPosition = {kSellPlace.x, kSellPlace.y, 0};

    const CellTemplate::Look fightLook =
        Look(Type::Fighting, "FightCell", SpriteIds::kCellFighting, kBoardCellSize, layer);
    auto& fighting = CellGroup<FightCellsController>(
        *parts.rooms[static_cast<size_t>(RoomType::Dungeon)], "FightCellsController",
        CellSlotsTemplate::Grid(kFightingCentre, kFightingSlots, 1, {kCellSpacing, 0}), kBoardCellSize,
        [fightLook](GameObject& slot) -> CellController& { return CellTemplate::Build(slot, fightLook); });
    // The mining room brings its own slots and cells.
    auto& mining = CellGroup<MiningCellsController>(*parts.rooms[static_cast<size_t>(RoomType::Mining)],
                                                    "MiningCellsController", {}, kBoardCellSize, {});
    GameObject& craftingLight = CraftingLight(*parts.rooms[static_cast<size_t>(RoomType::Crafting)]);

    const CellTemplate::Look transitionLook =
        Look(Type::Transition, "TransitionCell", SpriteIds::kCellTransition, TransitionStripTemplate::kCellSize, layer);
    TransactionsManager& strip = TransitionStripTemplate::Build(camera, kStripPlace, kCellSpacing);
    strip.Cell_pf = [transitionLook](GameObject& slot) -> CellController& {
        return CellTemplate::Build(slot, transitionLook);
    };

    GameObject& poolObject = GameObject::Create("MobsPool");
    poolObject.SetActive(false);
    poolObject.transform.localPosition = kPoolPlace;
    auto& pool = poolObject.AddComponent<MobsPoolController>();
    pool.Container = &poolObject;
    pool.mobTemplate = [](GameObject& parent) -> MobController& { return MobModelTemplate::Build(parent); };
    parts.pool = &pool;

    const MainInterfaceBuilder::Parts ui = MainInterfaceBuilder::Build(settings, &craftingLight);
    parts.ui = ui.controller;
    parts.layers = ui.layers;
    parts.incomeInfoAnchor = ui.incomeInfoAnchor;
    parts.userInfoAnchor = ui.userInfoAnchor;
    parts.upgradesButton = ui.upgradesButton;
    parts.spawnButton = ui.spawnButton;

    GameObject& offline = GameObject::Create("OfflineRewardController");
    auto& offlineReward = offline.AddComponent<OfflineRewardController>();

    GameObject& input = GameObject::Create("InputController");
    input.SetActive(false);
    parts.input = &input.AddComponent<InputController>();
    parts.input->cellLayerName = settings.cellLayerName;

    GameObject& managerObject = GameObject::Create("GameManager");
    managerObject.SetActive(false);
    auto& manager = managerObject.AddComponent<GameManager>();
    manager.SpawnerCellsController = &spawners;
    manager.MobCellsController = &board;
    manager.FightCellsController = &fighting;
    manager.MiningCellsController = &mining;
    manager.TransactionsManager = &strip;
    manager.UIController = ui.controller;
    manager.OfflineRewardController = &offlineReward;
    for (GameObject* room : parts.rooms) manager.Rooms.emplace_back(room->GetComponent<RoomController>());
    manager.SellCell = sell.sellCell;
    parts.gameManager = &manager;

    // Everything is wired: wake it up, the game manager last.
    for (GameObject* room : parts.rooms) room->SetActive(true);
    strip.gameObject().SetActive(true);
    poolObject.SetActive(true);
    MainInterfaceBuilder::Activate(ui);
    input.SetActive(true);
    managerObject.SetActive(true);
    return parts;
}
