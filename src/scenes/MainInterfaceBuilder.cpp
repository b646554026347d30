#include "scenes/MainInterfaceBuilder.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rooms/dungeon/ChapterPopupDialogController.h"
#include "scenes/MainSceneSettings.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/ChapterPopupTemplate.h"
#include "scenes/templates/NewCellPopupTemplate.h"
#include "scenes/templates/NoCurrencyPopupTemplate.h"
#include "scenes/templates/RoomCanvasTemplate.h"
#include "scenes/templates/SpawnButtonTemplate.h"
#include "scenes/templates/UiElements.h"
#include "ui/MainUIController.h"
#include "ui/NoCurrencyController.h"
#include "ui/RoomCanvasController.h"

namespace {
constexpr int kRoomsSortingOrder = 10;
constexpr int kHudSortingOrder = 20;
constexpr float kReadoutHeight = 110;

GameObject& RootCanvas(const char* name, int sortingOrder)
{
    GameObject& root = GameObject::Create(name);
    root.SetActive(false);
    root.AddComponent<RectTransform>().SetStretch();
    auto& canvas = root.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.useSafeArea = true;
    return root;
}

Button& UpgradesButton(GameObject& parent)
{
    GameObject& object = UiElements::Box(MainInterfaceBuilder::kUpgradesButtonName, parent, {0.12f, 0.75f}, {96, 96});
    Button& button = UiElements::AddButton(object, SpriteIds::kButtonBlue, "", 0);
    GameObject& icon = UiElements::Box("Icon", object, {0.5f, 0.5f}, {56, 56});
    UiElements::AddImage(icon, SpriteIds::kStar).raycastTarget = false;
    return button;
}
} // namespace

MainInterfaceBuilder::Parts MainInterfaceBuilder::Build(const MainSceneSettings& settings, GameObject* craftingLight)
{
    Parts parts;
    GameObject& rooms = RootCanvas(kRoomsCanvasName, kRoomsSortingOrder);
    parts.roomsCanvas = &rooms;
    for (const MainSceneSettings::Room& room : settings.rooms)
        parts.layers[static_cast<size_t>(room.room)] = &RoomCanvasTemplate::Build(rooms, room.room, room.levelToUnlock);

    GameObject& mainControls = RoomCanvasTemplate::Controls(*parts.layers[static_cast<size_t>(RoomType::Main)]);
    const SpawnButtonTemplate::Parts spawn = SpawnButtonTemplate::Build(mainControls, {0.5f, 0.75f}, {230, 100});
    parts.spawnButton = spawn.button;
    parts.upgradesButton = &UpgradesButton(mainControls);

    GameObject& hud = RootCanvas(kHudName, kHudSortingOrder);
    parts.hud = &hud;
    parts.incomeInfoAnchor =
        &UiElements::Box(kIncomeInfoAnchorName, hud, {0.25f, 0}, {270, kReadoutHeight}, {0, kReadoutHeight / 2});
    parts.userInfoAnchor =
        &UiElements::Box(kUserInfoAnchorName, hud, {0.75f, 0}, {270, kReadoutHeight}, {0, kReadoutHeight / 2});

    GameObject& object = GameObject::Create("MainUIController");
    object.SetActive(false);
    auto& controller = object.AddComponent<MainUIController>();
    controller.RoomsCanvas = rooms.GetComponent<Canvas>();
    controller.CraftingLight = craftingLight;
    controller.SpawnButton = spawn.button;
    controller.MobImage = spawn.mobImage;
    controller.MobPriceText = spawn.priceText;
    for (RoomCanvasController* layer : parts.layers) controller.roomCanvasControllers.emplace_back(layer);
    controller.chapterPopupDialogController = &ChapterPopupTemplate::Build(nullptr);
    NewCellPopupTemplate::Build(nullptr);
    // Spawning without the coins for it opens this pop-up; a scene part that builds one first keeps its own.
    if (!NoCurrencyController::Instance) NoCurrencyPopupTemplate::Build(nullptr);
    parts.controller = &controller;
    return parts;
}

void MainInterfaceBuilder::Activate(const Parts& parts)
{
    parts.roomsCanvas->SetActive(true);
    parts.hud->SetActive(true);
    parts.controller->gameObject().SetActive(true);
}
