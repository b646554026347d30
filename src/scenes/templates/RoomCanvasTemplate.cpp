/*
 * Builds one room's interface layer: a stretched object with its own sorted canvas, the room's
 * controller, an empty container for controls and a see-through dark overlay with a text. Build
 * hands the controller pointers to the canvas, the overlay's group and the text. Controls later
 * finds the container again by the name Build gave it.
 */
#include "scenes/templates/RoomCanvasTemplate.h"

#include "core/EnumExtensions.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/InterfaceLayer.h"
#include "scenes/templates/UiElements.h"
#include "ui/RoomCanvasController.h"

RoomCanvasController& RoomCanvasTemplate::Build(GameObject& parent, RoomType room, int levelToUnlock)
{
    const std::string name(EnumExtensions::GetName(room));
    GameObject& layer = UiElements::Stretch("RoomCanvas:" + name, parent);
    auto& canvas = layer.AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = SortingOrder(InterfaceLayer::Rooms);
    auto& controller = layer.AddComponent<RoomCanvasController>();
    controller.RoomType = room;
    controller.LevelToUnlock = levelToUnlock;
    controller.canvas = &canvas;

    // The room's controls go under "Controls", so the overlay after it covers them all.
    UiElements::Stretch(kControlsName, layer);
    GameObject& overlay = UiElements::Stretch("LockedPopup:" + name, layer);
    UiElements::AddImage(overlay, "", Color::Rgb(0, 0, 0, 170));
    auto& group = overlay.AddComponent<CanvasGroup>();
    // The overlay starts invisible and lets presses through to the controls below it, so the room
    // is usable until the group is changed.
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    Text& text = UiElements::AddLabel(UiElements::Box("needLevelText", overlay, {0.5f, 0.45f}, {460, 360}), "", 44);
    text.bold = true;
    text.outline = true;
    controller.popupCanvasGroup = &group;
    controller.needLevelText = &text;
    return controller;
}

GameObject& RoomCanvasTemplate::Controls(RoomCanvasController& layer)
{
    // Needs a layer made by Build, because the container is looked up by name and the result is
    // dereferenced.
    return *layer.gameObject().Find(kControlsName);
}
