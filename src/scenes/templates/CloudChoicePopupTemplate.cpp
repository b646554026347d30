/*
 * Builds the window in which the player picks one of two copies. Build adds the CloudChoicePopup
 * component to the root that PanelTemplate made and wires it to the panel's parts, then Column
 * fills one half at a time, storing its text and button straight into the component's fields. Both
 * descriptions start empty, and the component's fields are the way to fill them.
 */
#include "scenes/templates/CloudChoicePopupTemplate.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/PanelTemplate.h"
#include "scenes/templates/UiElements.h"
#include "ui/CloudChoicePopup.h"

namespace {
// One copy's description over its button, in the left or right half of the window.
void Column(GameObject& window, float x, const char* field, const char* buttonField, Ref<Text>& text,
            Ref<Button>& button)
{
    Text& label = UiElements::AddLabel(UiElements::Box(field, window, {x, 0.45f}, {220, 160}), "", 24);
    label.outline = true;
    label.richText = false; // a computer's name comes from another machine's file and is shown as it is
    text = &label;
    // Anchored to the window's bottom edge with its centre 56 above it, so the 64 high button ends
    // 24 above the edge.
    GameObject& box = UiElements::Box(PanelTemplate::ControlName(buttonField, CloudChoicePopupTemplate::kName), window,
                                      {x, 1}, {200, 64}, {0, -56});
    button = &UiElements::AddButton(box, SpriteIds::kButton, "cloud_choice_keep", 26);
}
} // namespace

CloudChoicePopup& CloudChoicePopupTemplate::Build(GameObject* parent, InterfaceLayer layer)
{
    PanelTemplate::Options options;
    options.layer = layer;
    options.windowSize = {500, 420};
    options.closeLabelKey.clear();
    options.backdrop = false;
    PanelTemplate::Parts parts = PanelTemplate::Build(parent, kName, options);
    GameObject& window = *parts.window;

    PanelTemplate::Title(window, "cloud_choice_title", 460, 44, 32, 56);

    auto& popup = parts.root->AddComponent<CloudChoicePopup>();
    PanelTemplate::Wire(popup, parts);
    // The halves are centred at 135 and 365 of 500, so the 220 wide texts span 25 to 245 and 255
    // to 475 and never meet.
    Column(window, 0.27f, "thisDeviceText", "keepThisDeviceButton", popup.thisDeviceText, popup.keepThisDeviceButton);
    Column(window, 0.73f, "cloudText", "takeCloudButton", popup.cloudText, popup.takeCloudButton);

    parts.root->SetActive(true);
    return popup;
}
