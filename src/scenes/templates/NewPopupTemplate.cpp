/*
 * Builds the pop-up on the shared panel skeleton and hands the pieces to a NewPopupCanvas
 * controller. The skeleton arrives inactive, the controller is added and its fields are filled,
 * and the root is activated last so that nothing wakes with a null field. OK and close are one and
 * the same button here.
 */
#include "scenes/templates/NewPopupTemplate.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/PanelTemplate.h"
#include "scenes/templates/UiElements.h"
#include "ui/NewPopupCanvas.h"

NewPopupCanvas& NewPopupTemplate::Build(GameObject* parent, InterfaceLayer layer)
{
    PanelTemplate::Options options;
    options.layer = layer;
    options.windowSize = {460, 480};
    PanelTemplate::Parts parts = PanelTemplate::Build(parent, kName, options);
    GameObject& window = *parts.window;

    PanelTemplate::Title(window, "new_mob_title", 380, 56, 38, 56);

    auto& controller = parts.root->AddComponent<NewPopupCanvas>();
    controller.image = &UiElements::AddImage(UiElements::Box("image", window, {0.5f, 0.33f}, {128, 128}), "");
    controller.image->preserveAspect = true;
    Text& description = UiElements::AddLabel(UiElements::Box("description", window, {0.5f, 0.53f}, {400, 52}), "", 34);
    description.bold = true;
    description.outline = true;
    controller.description = &description;
    // OK is the panel's close button, under the name scripts know it by.
    parts.closeButton->gameObject().name = PanelTemplate::ControlName("okButton", kName);
    // Wire below stores this same Button as controller.closeButton, so both fields refer to one
    // object.
    controller.okButton = parts.closeButton;

    // Between the name and OK, clear of both.
    GameObject& offer =
        UiElements::Box(PanelTemplate::ControlName("getx3Button", kName), window, {0.5f, 1}, {220, 60}, {0, -130});
    // In the 480-high window the offer spans 320 to 380 from the top; the description ends near
    // 280 and OK starts at 396.
    controller.getx3Button = &UiElements::AddButton(offer, SpriteIds::kButtonBlue, "new_mob_x3", 26);
    PanelTemplate::Wire(controller, parts);

    parts.root->SetActive(true);
    return controller;
}
