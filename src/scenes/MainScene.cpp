/*
 * Puts the whole main scene together from the settings file and the data folder. A
 * MainSceneContext travels through the builders: each one reads the pointers that earlier ones
 * left in it and adds its own, which is why the order of calls in Compose matters. Objects with
 * wiring still to be done are made inactive and woken together at the end. The context itself is a
 * local of Build, so callbacks that outlive the call must capture Refs, not the context.
 */
#include "scenes/MainScene.h"

#include "board/GameManager.h"
#include "board/InputController.h"
#include "board/MobsPoolController.h"
#include "board/RoomController.h"
#include "board/TransitionStrip.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/LayerMask.h"
#include "platform/SpriteRenderer.h"
#include "scenes/CameraBuilder.h"
#include "scenes/MainInterfaceBuilder.h"
#include "scenes/MainSceneContext.h"
#include "scenes/MainScenePanels.h"
#include "scenes/MainSceneReadySignal.h"
#include "scenes/RoomNavigationBuilder.h"
#include "scenes/TutorialBuilder.h"
#include "scenes/rooms/CraftingRoomBuilder.h"
#include "scenes/rooms/DungeonRoomBuilder.h"
#include "scenes/rooms/MainRoomBuilder.h"
#include "scenes/rooms/MiningRoomBuilder.h"
#include "scenes/rooms/PotionsButtons.h"
#include "scenes/rooms/RoomParts.h"
#include "scenes/templates/LocalizationServiceTemplate.h"
#include "scenes/templates/MobModelTemplate.h"
#include "scenes/templates/SellCellTemplate.h"
#include "scenes/world/DropTargetHighlight.h"
#include "scenes/world/WorldLayout.h"
#include "scenes/world/WorldSprites.h"
#include "ui/MainUIController.h"

#include <stdexcept>

namespace {
// A hundred units below y 0, the height at which the camera starts.
constexpr Vec3 kPoolPlace{0, -100, 0};

// The pool's own object serves as its container, so mobs parented there hang at kPoolPlace. The
// template callback captures nothing and can build a mob under whatever parent it is given.
void Pool(MainSceneContext& scene)
{
    GameObject& object = GameObject::Create("MobsPool");
    object.SetActive(false);
    object.transform.localPosition = kPoolPlace;
    auto& pool = object.AddComponent<MobsPoolController>();
    pool.Container = &object;
    pool.mobTemplate = [](GameObject& parent) -> MobController& { return MobModelTemplate::Build(parent); };
    scene.pool = &pool;
}

// Needs the strip from the camera's rig, the interface controller and the room objects in the
// context. It stays inactive through the room builders, which still add their cells to it.
void GameManagerObject(MainSceneContext& scene)
{
    GameObject& object = GameObject::Create("GameManager");
    object.SetActive(false);
    auto& manager = object.AddComponent<GameManager>();
    manager.TransitionStrip = scene.strip;
    // The listeners capture a Ref and test it before each call, because the manager's events may
    // fire after the interface controller has gone.
    Ref<MainUIController> ui(scene.ui);
    manager.onReady.AddListener([ui] {
        if (ui) ui->EnableCanvas(RoomType::Main);
    });
    manager.onMobPriceChanged.AddListener([ui](const std::string& price) {
        if (ui) ui->SetMobPrice(price);
    });
    for (GameObject* room : scene.rooms) manager.Rooms.emplace_back(room->GetComponent<RoomController>());
    scene.gameManager = &manager;
}

void Input(MainSceneContext& scene)
{
    GameObject& object = GameObject::Create("InputController");
    object.SetActive(false);
    scene.input = &object.AddComponent<InputController>();
    scene.input->cellLayerName = scene.settings.cellLayerName;

    GameObject& highlightObject = GameObject::Create("DropHighlight");
    auto& highlight = highlightObject.AddComponent<DropTargetHighlight>();
    GameObject& frameObject = GameObject::Create("Frame", &highlightObject);
    auto& frame = frameObject.AddComponent<SpriteRenderer>();
    frame.sprite = WorldSprites::kFrame;
    frame.sortingOrder = CellTemplate::kOverlaySortingOrder;
    frameObject.SetActive(false);
    highlight.input = scene.input;
    highlight.frame = &frame;

    // The sell cell is read from the game manager, which is one reason why Input runs after the
    // room builders. Without a sell cell, or with one that has no parent, no prices are built.
    if (GameObject* sell = scene.gameManager->SellCell.get(); sell && sell->parent())
        SellCellTemplate::BuildPrices(scene.Controls(RoomType::Main), *sell->parent(), *scene.input,
                                      WorldLayout::kCellSize);
}
} // namespace

void MainScene::Build(const std::filesystem::path& assets)
{
    MainSceneContext scene;
    scene.assets = assets;
    scene.settings = MainSceneSettings::Load(scene.assets);
    LocalizationServiceTemplate::Build(nullptr, scene.assets);

    auto& camera = GameObject::Create("Main Camera");
    camera.transform.localPosition = {0, 0, -10};
    camera.AddComponent<Camera>().background = Color::Rgb(150, 200, 240);
    scene.camera = &camera;
    Compose(scene);

    // Created last, so that it starts after everything the scene holds.
    GameObject::Create(kRootName).AddComponent<MainSceneReadySignal>();
}

void MainScene::Compose(MainSceneContext& scene)
{
    // Defined before any builder runs, because the cells and the drag input must agree on this
    // layer. A negative result means that none was free, and the scene cannot be built without it.
    scene.cellLayer = LayerMask::Define(scene.settings.cellLayerName);
    if (scene.cellLayer < 0)
        throw std::runtime_error("No free layer for the cells' layer \"" + scene.settings.cellLayerName + "\"");

    CameraBuilder::Build(scene);
    for (const RoomRow& room : RoomRegistry::Rows())
        scene.rooms[MainSceneContext::Place(room.value)] = &RoomParts::Room(scene, room.value);
    Pool(scene);
    // Must come before the game manager, whose listeners take the interface controller, and before
    // the room builders, which put their controls into the layers made here.
    MainInterfaceBuilder::Build(scene);
    GameManagerObject(scene);

    MainRoomBuilder::Build(scene);
    MiningRoomBuilder::Build(scene);
    DungeonRoomBuilder::Build(scene);
    CraftingRoomBuilder::Build(scene);
    PotionsButtons::BuildAll(scene);

    Input(scene);
    RoomNavigationBuilder::Build(scene);

    // Everything is wired: wake it up, the game manager last.
    for (GameObject* room : scene.rooms) room->SetActive(true);
    scene.strip->gameObject().SetActive(true);
    scene.pool->gameObject().SetActive(true);
    // The interface wakes before the game manager, so the controller is already active when
    // onReady asks it to show the main room.
    MainInterfaceBuilder::Activate(scene);
    scene.input->gameObject().SetActive(true);
    scene.gameManager->gameObject().SetActive(true);

    MainInterfaceBuilder::BuildReadouts(scene);
    // Comes after the read-outs, since one panel's opener sits among them. Listeners added here to
    // the manager's onCellsBuilt are still in time, as its start runs on the next frame.
    MainScenePanels::Build(scene);
    TutorialBuilder::Build(scene);
}
