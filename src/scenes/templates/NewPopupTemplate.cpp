#include "scenes/templates/NewPopupTemplate.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "scenes/templates/PanelTemplate.h"
#include "scenes/templates/UiElements.h"
#include "ui/NewPopupCanvas.h"

NewPopupCanvas& NewPopupTemplate::Build(GameObject* parent, InterfaceLayer layer)
{
    PanelTemplate::Options options;
    options.layer = layer;
    options.windowSize = {440, 400};
    PanelTemplate::Parts parts = PanelTemplate::Build(parent, kName, options);
    GameObject& window = *parts.window;

    Text& title =
        UiElements::AddLabel(UiElements::Box("Title", window, {0.5f, 0}, {400, 56}, {0, 40}), "new_mob_title", 34);
    title.bold = true;
    title.outline = true;

    auto& popup = parts.root->AddComponent<NewPopupCanvas>();
    PanelTemplate::Wire(popup, parts);
    // OK pays the gem and closes; it is not the plain close button, and the backdrop only blocks.
    popup.closeButton.reset();
    popup.backgroundCloseButton.reset();
    parts.closeButton->gameObject().name = PanelTemplate::ControlName("okButton", kName);
    popup.okButton = parts.closeButton;
    popup.image = &UiElements::AddImage(UiElements::Box("image", window, {0.5f, 0.38f}, {128, 128}), "");
    popup.image->preserveAspect = true;
    Text& description = UiElements::AddLabel(UiElements::Box("description", window, {0.5f, 0.66f}, {400, 56}), "", 36);
    description.bold = true;
    description.outline = true;
    popup.description = &description;

    parts.root->SetActive(true);
    return popup;
}
