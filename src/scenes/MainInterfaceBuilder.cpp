/*
 * Creates the two root canvases of the main scene, one for the room layers and one for the HUD
 * with its bar of read-outs, and the controller that ties the layers together. Build leaves all of
 * it inactive and records the pointers in the shared MainSceneContext; Activate and BuildReadouts
 * work from those pointers, so Build has to come first. The game manager is wired after Build and
 * woken between the other two.
 */
#include "scenes/MainInterfaceBuilder.h"

#include "economy/UserInfoController.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/InterfaceLayer.h"
#include "scenes/InterfaceLayout.h"
#include "scenes/MainSceneContext.h"
#include "scenes/templates/CurrencyOffersPanelTemplate.h"
#include "scenes/templates/IncomeInfoTemplate.h"
#include "scenes/templates/RoomCanvasTemplate.h"
#include "scenes/templates/UiElements.h"
#include "scenes/templates/UserInfoTemplate.h"
#include "ui/MainUIController.h"
#include "ui/RoomCanvasController.h"

namespace {
using L = InterfaceLayout;

// The object is switched off before it gets its components, so nothing on the canvas wakes until
// Activate.
GameObject& RootCanvas(const char* name, InterfaceLayer layer)
{
    GameObject& root = GameObject::Create(name);
    root.SetActive(false);
    root.AddComponent<RectTransform>().SetStretch();
    auto& canvas = root.AddComponent<Canvas>();
    canvas.sortingOrder = SortingOrder(layer);
    canvas.useSafeArea = true;
    return root;
}

// A read-out's place in the top bar: the left or the right half.
GameObject& BarHalf(const char* name, GameObject& bar, bool left)
{
    GameObject& half = UiElements::Box(name, bar, {0, 0}, {0, 0});
    auto* rect = half.GetComponent<RectTransform>();
    rect->anchorMin = {left ? 0.0f : 0.5f, 0};
    rect->anchorMax = {left ? 0.5f : 1.0f, 1};
    // Each half gives up half a margin on its inner side, so the read-outs stand one margin apart:
    // with a margin of 20, the left half ends 10 before the middle and the right half starts 10
    // after it.
    rect->offsetMin = {left ? 0 : L::kEdgeMargin / 2, 0};
    rect->offsetMax = {left ? -L::kEdgeMargin / 2 : 0, 0};
    return half;
}

GameObject& TopBar(GameObject& hud)
{
    GameObject& bar = UiElements::Box(MainInterfaceBuilder::kTopBarName, hud, {0, 0}, {0, 0});
    auto* rect = bar.GetComponent<RectTransform>();
    rect->anchorMax = {1, 0};
    rect->offsetMin = {L::kEdgeMargin, L::kEdgeMargin};
    rect->offsetMax = {-L::kEdgeMargin, L::kEdgeMargin + L::kBarHeight};
    return bar;
}
} // namespace

void MainInterfaceBuilder::Build(MainSceneContext& scene)
{
    GameObject& rooms = RootCanvas(kRoomsCanvasName, InterfaceLayer::Rooms);
    scene.roomsCanvas = &rooms;
    for (const RoomRow& room : RoomRegistry::Rows())
        scene.layers[MainSceneContext::Place(room.value)] =
            &RoomCanvasTemplate::Build(rooms, room.value, scene.settings.RoomSettings(room.value).levelToUnlock);

    GameObject& hud = RootCanvas(kHudName, InterfaceLayer::Hud);
    scene.hud = &hud;
    GameObject& bar = TopBar(hud);
    scene.incomeInfoAnchor = &BarHalf(kIncomeInfoAnchorName, bar, true);
    scene.userInfoAnchor = &BarHalf(kUserInfoAnchorName, bar, false);

    GameObject& object = GameObject::Create("MainUIController");
    object.SetActive(false);
    auto& controller = object.AddComponent<MainUIController>();
    controller.RoomsCanvas = rooms.GetComponent<Canvas>();
    // Kept in the order of the room registry, as is the game manager's room list, so one index
    // means the same room in both.
    for (RoomCanvasController* layer : scene.layers) controller.roomCanvasControllers.emplace_back(layer);
    scene.ui = &controller;
}

void MainInterfaceBuilder::Activate(const MainSceneContext& scene)
{
    scene.roomsCanvas->SetActive(true);
    scene.hud->SetActive(true);
    scene.ui->gameObject().SetActive(true);
}

void MainInterfaceBuilder::BuildReadouts(MainSceneContext& scene)
{
    IncomeInfoTemplate::Build(*scene.incomeInfoAnchor);
    UserInfoController& userInfo = UserInfoTemplate::Build(*scene.userInfoAnchor);
    // The opener hangs inside the HUD, where the panel table finds it by name and throws if it is
    // missing, so this must run before MainScenePanels::Build.
    CurrencyOffersPanelTemplate::BuildOpener(userInfo.gameObject());
}
