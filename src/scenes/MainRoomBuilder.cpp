/*
 * Puts the main scene's world together and returns pointers to the pieces that later steps need.
 * The rooms, cell groups, transition strip, mob pool and input are made first, then the game
 * manager is given references to them, and at the end the objects still inactive are switched on.
 * A cell group does not get finished cells: it receives a container of slots and a function that
 * builds a cell in a slot. The rooms are kept in an array indexed by the enum value of their type,
 * and the lookups throughout depend on that.
 */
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
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/LayerMask.h"
#include "platform/SpriteRenderer.h"
#include "rooms/dungeon/FightCellsController.h"
#include "rooms/mining/MiningCellsController.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/MainInterfaceBuilder.h"
#include "scenes/MainSceneSettings.h"
#include "scenes/art/RoomLooks.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/CellSlotsTemplate.h"
#include "scenes/templates/CellTemplate.h"
#include "scenes/templates/MobModelTemplate.h"
#include "scenes/templates/RoomBackdropTemplate.h"
#include "scenes/templates/SellCellTemplate.h"
#include "scenes/templates/SkyTemplate.h"
#include "scenes/templates/SpawnerCellTemplate.h"
#include "scenes/templates/TransitionStripTemplate.h"
#include "scenes/world/DropTargetHighlight.h"
#include "scenes/world/WorldLayout.h"
#include "scenes/world/WorldSprites.h"
#include "scenes/world/WorldViewFit.h"
#include "ui/MainUIController.h"
#include "ui/RoomController.h"

#include <stdexcept>

namespace {
using L = WorldLayout;
constexpr float kSpawnerCellSize = L::kCellSize;
constexpr float kBoardCellSize = L::kCellSize;
constexpr Vec3 kStripPlace{0, L::kStripY, 10}; // from the camera, which stands 10 in front of the rooms
// A hundred units below the row in which the rooms stand, at y 0.
constexpr Vec3 kPoolPlace{0, -100, 0};

// The layer has to be the one defined from the settings' cell layer name, because the input
// controller is given that same name.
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

// Makes a group of cells in a room: an object with the Group component, a container of slots under
// it, and the function for filling a slot. An empty slot list and an empty function are passed on
// as they are, which the mining room relies on.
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

// The art does not change while the game runs: read the rooms' looks once.
const std::map<RoomType, RoomLook>& Looks()
{
    // Loaded on the first call. If loading throws, the static stays uninitialised and the next
    // call tries again.
    static const std::map<RoomType, RoomLook> looks = RoomLooks::Load(GameSceneSettings::DefaultCatalogueFolder());
    return looks;
}

GameObject& Room(RoomType type, const MainSceneSettings& settings)
{
    GameObject& room = GameObject::Create("Room:" + std::string(EnumExtensions::GetName(type)));
    // Switched off before anything is added, so the controller and whatever is later built under
    // the room wake together when Build turns the rooms on.
    room.SetActive(false);
    const float x = settings.RoomX(type);
    room.transform.localPosition = {x, 0, 0};
    auto& controller = room.AddComponent<RoomController>();
    // The same x as the room, but lower by the parking drop: a room at x 20 with a drop of 50
    // would get (20, -50, 0).
    controller.RandomPos = {x, -settings.roomParkingDrop, 0};
    // A view wider than a room sees its neighbours; past the ends of the row it sees more ground.
    constexpr int kEndColumns = 6;
    // The main room gets 6 extra columns through the first argument and the crafting room through
    // the second, as they are the two ends of the row. The other rooms pass 0 for both.
    RoomBackdropTemplate::Build(room, Looks().at(type), type == RoomType::Main ? kEndColumns : 0,
                                type == RoomType::Crafting ? kEndColumns : 0);
    return room;
}

GameObject& CraftingLight(GameObject& room)
{
    GameObject& light = GameObject::Create("CraftingLight", &room);
    auto& glow = light.AddComponent<SpriteRenderer>();
    glow.sprite = WorldSprites::kSolid;
    // An alpha of 50 out of 255 is about a fifth opaque, so the room shows through the glow.
    glow.color = Color::Rgb(255, 214, 140, 50);
    glow.size = {L::kRoomWidth, 2 * L::kRoomWidth};
    // One step above the ground, so the light tints the ground but does not cover what is sorted
    // higher.
    glow.sortingOrder = RoomBackdropTemplate::kGroundSortingOrder + 1;
    light.SetActive(false);
    return light;
}

// The camera's parent fits the view to the screen; the camera carries the sky and, on an anchor that
// undoes the fit's shift, the transition strip.
GameObject& CameraRig(GameObject& camera, GameObject*& stripAnchor)
{
    GameObject& rig = GameObject::Create("CameraRig");
    // The fit must not wake before it has its camera and its anchor, so the rig stays off while
    // they are set.
    rig.SetActive(false);
    camera.SetParent(&rig);
    // Handed back through the reference parameter, because the strip that hangs on it is built
    // later. As a child of the camera it moves along with it.
    stripAnchor = &GameObject::Create("StripAnchor", &camera);
    auto& fit = rig.AddComponent<WorldViewFit>();
    fit.camera = camera.GetComponent<Camera>();
    fit.counterAnchor = stripAnchor;
    // Turned on right away, not with the rooms at the end of Build, so the sky and the strip are
    // later added under an active rig.
    rig.SetActive(true);
    return rig;
}

// Only the child frame is hidden; the highlight's own object stays active, so its component keeps
// running and can show the frame again.
DropTargetHighlight& DropHighlight(InputController& input)
{
    GameObject& object = GameObject::Create("DropHighlight");
    auto& highlight = object.AddComponent<DropTargetHighlight>();
    GameObject& frameObject = GameObject::Create("Frame", &object);
    auto& frame = frameObject.AddComponent<SpriteRenderer>();
    frame.sprite = WorldSprites::kFrame;
    // Shares the sorting order of the cells' overlays, so the frame is drawn at their level and
    // not beneath the cells' own pictures.
    frame.sortingOrder = CellTemplate::kOverlaySortingOrder;
    frameObject.SetActive(false);
    highlight.input = &input;
    highlight.frame = &frame;
    return highlight;
}
} // namespace

MainRoomBuilder::Parts MainRoomBuilder::Build(GameObject& camera, const MainSceneSettings& settings)
{
    const int layer = LayerMask::Define(settings.cellLayerName);
    // A negative number means that no layer could be had. Throwing here, before an object is
    // created, leaves no half-built scene behind.
    if (layer < 0) throw std::runtime_error("No free layer for the cells' layer \"" + settings.cellLayerName + "\"");

    Parts parts;
    GameObject* stripAnchor = nullptr;
    // Has to come before the strip is built: it fills in stripAnchor, which is dereferenced below.
    CameraRig(camera, stripAnchor);
    parts.sky = &SkyTemplate::Build(camera, Looks().at(RoomType::Main), L::kGroundTop);
    // Each room is stored by its enum value and not by its place in this list, so the lookups by
    // type below find the right one.
    for (RoomType type : {RoomType::Main, RoomType::Mining, RoomType::Dungeon, RoomType::Crafting})
        parts.rooms[static_cast<size_t>(type)] = &Room(type, settings);
    GameObject& main = *parts.rooms[static_cast<size_t>(RoomType::Main)];

    using Type = CellController::Type;
    // The function below captures this look by value, since the group may build cells after this
    // method has returned.
    const CellTemplate::Look spawnerLook =
        Look(Type::Spawner, "SpawnerCell", SpriteIds::kCellSpawner, kSpawnerCellSize, layer);
    auto& spawners = CellGroup<SpawnerCellsController>(
        main, "SpawnerCellsController",
        CellSlotsTemplate::Grid(L::kSpawnerCentre, 3, 2, {L::kCellSpacing, L::kRowSpacing}), kSpawnerCellSize,
        [spawnerLook](GameObject& slot) -> CellController& { return SpawnerCellTemplate::Build(slot, spawnerLook); });
    const CellTemplate::Look boardLook = Look(Type::Mob, "MobCell", SpriteIds::kCellBoard, kBoardCellSize, layer);
    // A grid of 4 by 3 gives 12 slots, against 3 by 2, or 6, for the spawners; cell size and
    // spacing are the same for both.
    auto& board = CellGroup<MobCellsController>(
        main, "MobCellsController", CellSlotsTemplate::Grid(L::kBoardCentre, 4, 3, {L::kCellSpacing, L::kRowSpacing}),
        kBoardCellSize,
        [boardLook](GameObject& slot) -> CellController& { return CellTemplate::Build(slot, boardLook); });
    // A single cell, so it is built at once and placed by hand instead of going through a group
    // with slots.
    const SellCellTemplate::Parts sell = SellCellTemplate::Build(main, kSpawnerCellSize, layer);
    sell.cell->transform().localPosition = {L::kSellPlace.x, L::kSellPlace.y, 0};

    const CellTemplate::Look fightLook =
        Look(Type::Fighting, "FightCell", SpriteIds::kCellFighting, kBoardCellSize, layer);
    // The fighting cells stand in one row under the dungeon room, so the spacing between rows is
    // 0.
    auto& fighting = CellGroup<FightCellsController>(
        *parts.rooms[static_cast<size_t>(RoomType::Dungeon)], "FightCellsController",
        CellSlotsTemplate::Grid(L::kFightingCentre, kFightingSlots, 1, {L::kCellSpacing, 0}), kBoardCellSize,
        [fightLook](GameObject& slot) -> CellController& { return CellTemplate::Build(slot, fightLook); });
    // The mining room brings its own slots and cells.
    auto& mining = CellGroup<MiningCellsController>(*parts.rooms[static_cast<size_t>(RoomType::Mining)],
                                                    "MiningCellsController", {}, kBoardCellSize, {});
    // The light is off on its own account, so switching the crafting room on below does not show
    // it.
    GameObject& craftingLight = CraftingLight(*parts.rooms[static_cast<size_t>(RoomType::Crafting)]);

    const CellTemplate::Look transitionLook =
        Look(Type::Transition, "TransitionCell", SpriteIds::kCellTransition, TransitionStripTemplate::kCellSize, layer);
    // Hangs on the camera's anchor and not on a room, so the strip stays in view while the camera
    // moves from room to room.
    TransactionsManager& strip = TransitionStripTemplate::Build(*stripAnchor, kStripPlace, L::kCellSpacing);
    // Set before the strip's object is switched on below, so the function is there when the strip
    // needs cells.
    strip.Cell_pf = [transitionLook](GameObject& slot) -> CellController& {
        return CellTemplate::Build(slot, transitionLook);
    };

    GameObject& poolObject = GameObject::Create("MobsPool");
    // Kept off until the pool has its container and its template.
    poolObject.SetActive(false);
    poolObject.transform.localPosition = kPoolPlace;
    auto& pool = poolObject.AddComponent<MobsPoolController>();
    // The pool's own object doubles as the container, so what is put there also stands at the
    // pool's distant place.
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
    offlineReward.CanEarnAfterIdle = settings.offline.canEarnAfterIdle;
    offlineReward.SecondsToEarnGem = settings.offline.secondsToEarnGem;
    offlineReward.maxOfflineSeconds = settings.offline.maxOfflineSeconds;

    GameObject& input = GameObject::Create("InputController");
    input.SetActive(false);
    parts.input = &input.AddComponent<InputController>();
    // The cells were put on the layer defined from this name above; with another name the input
    // would look on the wrong layer.
    parts.input->cellLayerName = settings.cellLayerName;
    // Comes after the input is made, because the highlight keeps a pointer to it.
    DropHighlight(*parts.input);

    GameObject& managerObject = GameObject::Create("GameManager");
    managerObject.SetActive(false);
    auto& manager = managerObject.AddComponent<GameManager>();
    // The manager only refers to these components; they live on the scene objects made above, so
    // those must exist before this point.
    manager.SpawnerCellsController = &spawners;
    manager.MobCellsController = &board;
    manager.FightCellsController = &fighting;
    manager.MiningCellsController = &mining;
    manager.TransactionsManager = &strip;
    manager.UIController = ui.controller;
    manager.OfflineRewardController = &offlineReward;
    // Follows the order of parts.rooms, so a room's enum value is its index in the manager's list
    // as well.
    for (GameObject* room : parts.rooms) manager.Rooms.emplace_back(room->GetComponent<RoomController>());
    manager.SellCell = sell.sellCell;
    parts.gameManager = &manager;

    // Everything is wired: wake it up, the game manager last.
    for (GameObject* room : parts.rooms) room->SetActive(true);
    strip.gameObject().SetActive(true);
    poolObject.SetActive(true);
    MainInterfaceBuilder::Activate(ui);
    input.SetActive(true);
    // By now the components it points to have been switched on, so its own start-up can use them.
    managerObject.SetActive(true);
    return parts;
}
