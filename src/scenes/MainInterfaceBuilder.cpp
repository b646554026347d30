#include "scenes/MainInterfaceBuilder.h"

#include "economy/IncomeInfo.h"
#include "economy/UpgradesUIController.h"
#include "economy/UserInfoController.h"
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
#include "scenes/templates/GameSettingsPanelTemplate.h"
#include "scenes/templates/IncomeInfoTemplate.h"
#include "scenes/templates/NewCellPopupTemplate.h"
#include "scenes/templates/NoCurrencyPopupTemplate.h"
#include "scenes/templates/RoomCanvasTemplate.h"
#include "scenes/templates/SpawnButtonTemplate.h"
#include "scenes/templates/UiElements.h"
#include "scenes/templates/UpgradesPanelTemplate.h"
#include "scenes/templates/UserInfoTemplate.h"
#include "ui/AudioController.h"
#include "ui/GameSettings.h"
#include "ui/MainUIController.h"
#include "ui/NoCurrencyController.h"
#include "ui/RoomCanvasController.h"

namespace {
constexpr int kRoomsSortingOrder = 10;
constexpr int kHudSortingOrder = 20;
constexpr float kEdgeMargin = 6;
// The top bar stays inside the 110 reference pixels the world leaves free at the top.
constexpr float kBarHeight = 86;
// The world leaves the top 110 and the bottom 170 reference pixels to the interface: the bottom row's
// buttons stand in the middle of that strip, below the transition cells.
constexpr float kBottomRowLift = 85;
constexpr Vec2 kMenuButtonSize{112, 100};
constexpr Vec2 kSpawnButtonSize{260, 100};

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

// A square menu button at the left or the right end of the bottom row: its picture over its name.
Button& MenuButton(GameObject& parent, const char* name, bool left, const char* icon, const char* labelKey)
{
    const float inset = kEdgeMargin + kMenuButtonSize.x / 2;
    GameObject& object = UiElements::Box(name, parent, {left ? 0.0f : 1.0f, 1}, kMenuButtonSize,
                                         {left ? inset : -inset, -kBottomRowLift});
    Button& button = UiElements::AddButton(object, SpriteIds::kButtonBlue, "", 0);
    UiElements::Icon("Icon", object, icon, {0.5f, 0}, {52, 52}, {0, 40});
    Text& label = UiElements::Label("Label", object, labelKey, 18, {0.5f, 1}, {kMenuButtonSize.x - 14, 24}, {0, -20},
                                    TextAnchor::MiddleCenter);
    label.bold = true;
    return button;
}

// A read-out's place in the top bar: the left or the right half.
GameObject& BarHalf(const char* name, GameObject& bar, bool left)
{
    GameObject& half = UiElements::Box(name, bar, {0, 0}, {0, 0});
    auto* rect = half.GetComponent<RectTransform>();
    rect->anchorMin = {left ? 0.0f : 0.5f, 0};
    rect->anchorMax = {left ? 0.5f : 1.0f, 1};
    rect->offsetMin = {left ? 0 : kEdgeMargin / 2, 0};
    rect->offsetMax = {left ? -kEdgeMargin / 2 : 0, 0};
    return half;
}

GameObject& TopBar(GameObject& hud)
{
    GameObject& bar = UiElements::Box(MainInterfaceBuilder::kTopBarName, hud, {0, 0}, {0, 0});
    auto* rect = bar.GetComponent<RectTransform>();
    rect->anchorMax = {1, 0};
    rect->offsetMin = {kEdgeMargin, kEdgeMargin};
    rect->offsetMax = {-kEdgeMargin, kEdgeMargin + kBarHeight};
    return bar;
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
    const SpawnButtonTemplate::Parts spawn =
        SpawnButtonTemplate::Build(mainControls, {0.5f, 1}, kSpawnButtonSize, {0, -kBottomRowLift});
    parts.spawnButton = spawn.button;
    parts.upgradesButton = &MenuButton(mainControls, kUpgradesButtonName, true, kUpgradeIcon, "upgrades_title");
    parts.settingsButton = &MenuButton(mainControls, kSettingsButtonName, false, kSettingsIcon, "settings_title");

    GameObject& hud = RootCanvas(kHudName, kHudSortingOrder);
    parts.hud = &hud;
    GameObject& bar = TopBar(hud);
    parts.incomeInfoAnchor = &BarHalf(kIncomeInfoAnchorName, bar, true);
    parts.userInfoAnchor = &BarHalf(kUserInfoAnchorName, bar, false);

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

MainInterfaceBuilder::Menus MainInterfaceBuilder::BuildMenus(const MenuPlaces& places)
{
    Menus menus;
    if (places.incomeInfoAnchor) menus.incomeInfo = &IncomeInfoTemplate::Build(*places.incomeInfoAnchor);
    if (places.userInfoAnchor) menus.userInfo = &UserInfoTemplate::Build(*places.userInfoAnchor);

    // Each panel binds its open button when it wakes, at the end of its template.
    menus.upgrades = &UpgradesPanelTemplate::Build(nullptr, places.upgradesButton);
    menus.settings = &GameSettingsPanelTemplate::Build(nullptr, AudioController::Instance.get(), places.settingsButton);
    if (MainUIController* controller = places.controller) {
        controller->GameSettings = menus.settings;
        controller->AddMenuPanel(places.upgradesButton, menus.upgrades);
        controller->AddMenuPanel(places.settingsButton, menus.settings);
    }
    return menus;
}

Button* MainInterfaceBuilder::FindControl(RoomCanvasController& mainLayer, const char* name)
{
    GameObject* object = RoomCanvasTemplate::Controls(mainLayer).Find(name);
    return object ? object->GetComponent<Button>() : nullptr;
}
