/*
 * Builds the chapter popup from the common panel: a title, a text and a picture, all wired to its
 * dialog controller before the root is switched on.
 */
#include "scenes/templates/ChapterPopupTemplate.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "scenes/templates/PanelTemplate.h"
#include "scenes/templates/UiElements.h"
#include "ui/ChapterPopupDialogController.h"

ChapterPopupDialogController& ChapterPopupTemplate::Build(GameObject* parent, InterfaceLayer layer)
{
    PanelTemplate::Options options;
    options.layer = layer;
    options.windowSize = {440, 400};
    PanelTemplate::Parts parts = PanelTemplate::Build(parent, kName, options);
    GameObject& window = *parts.window;

    PanelTemplate::Title(window, "chapter_popup_title", 400, 40, 34, 56);

    auto& controller = parts.root->AddComponent<ChapterPopupDialogController>();
    PanelTemplate::Wire(controller, parts);
    // The panel's own close button doubles as the OK button, so the window has no second one.
    controller.okButton = parts.closeButton;
    // Anchors are fractions of the window's height of 400. The picture is centred at 144 and spans
    // 88 to 200, the text at 256 spans 216 to 296, so 16 stay free between them.
    controller.mobImage = &UiElements::AddImage(UiElements::Box("mobImage", window, {0.5f, 0.36f}, {112, 112}), "");
    controller.mobImage->preserveAspect = true;
    // The authored text ends where the family name is appended.
    Text& description = UiElements::AddLabel(UiElements::Box("description", window, {0.5f, 0.64f}, {400, 80}),
                                             "chapter_not_finished", 26);
    description.outline = true;
    controller.description = &description;

    parts.root->SetActive(true);
    return controller;
}
