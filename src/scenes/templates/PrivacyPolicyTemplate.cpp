/*
 * Builds the privacy notice directly on a layer canvas, without the panel skeleton, so it has no
 * show/hide animation and no backdrop button that could dismiss it. Both platform variants fill
 * the same window, but only the Android one is connected to the controller. Activating the root
 * lets the controller run, and it may destroy itself at once, so callers have to allow for a null
 * result.
 */
#include "scenes/templates/PrivacyPolicyTemplate.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/PanelTemplate.h"
#include "scenes/templates/UiElements.h"
#include "services/PrivacyPolicyController.h"

namespace {
// One variant of the notice: its title, text and the two buttons.
GameObject& Variant(const char* name, GameObject& window, PrivacyPolicyController& controller, bool wire)
{
    // Stretched over the whole window, so the two variants lie on top of each other and only one
    // should be active at a time.
    GameObject& variant = UiElements::Stretch(name, window);
    PanelTemplate::Title(variant, "privacy_title", 420, 52, 36, 60);
    Text& body = UiElements::AddLabel(UiElements::Box("Text", variant, {0.5f, 0.42f}, {420, 230}), "privacy_text", 24);
    body.outline = true;

    // Gives the second variant's buttons names of their own, such as "acceptBtn:PrivacyPolicyIOS",
    // so a search by name for "acceptBtn:PrivacyPolicy" finds just the wired one.
    const std::string suffix = wire ? PrivacyPolicyTemplate::kName : std::string(PrivacyPolicyTemplate::kName) + "IOS";
    GameObject& learnMore =
        UiElements::Box(PanelTemplate::ControlName("learnMoreBtn", suffix), variant, {0.27f, 1}, {190, 64}, {0, -52});
    Button& learnMoreButton = UiElements::AddButton(learnMore, SpriteIds::kButtonBlue, "privacy_learn_more", 24);
    GameObject& accept =
        UiElements::Box(PanelTemplate::ControlName("acceptBtn", suffix), variant, {0.73f, 1}, {190, 64}, {0, -52});
    Button& acceptButton = UiElements::AddButton(accept, SpriteIds::kButton, "privacy_accept", 26);
    // The controller has one field per button; wiring both variants would leave it pointing at the
    // buttons of whichever was built last.
    if (wire) {
        controller.learnMoreBtn = &learnMoreButton;
        controller.acceptBtn = &acceptButton;
    }
    return variant;
}
} // namespace

PrivacyPolicyController* PrivacyPolicyTemplate::Build(GameObject* parent, InterfaceLayer layer)
{
    Canvas& canvas = UiElements::LayerRoot(kName, parent, layer);
    GameObject& root = canvas.gameObject();
    canvas.useSafeArea = parent == nullptr;
    // Only drawing is turned off: the root still becomes active below, so the controller can wake
    // while the notice is hidden.
    canvas.SetEnabled(false);

    // Past the safe area's edges too: nothing under the notice takes a press until it is accepted.
    GameObject& shade = UiElements::Stretch("Shade", root);
    constexpr float kOverscan = 1000;
    shade.GetComponent<RectTransform>()->SetStretch(-kOverscan, -kOverscan, -kOverscan, -kOverscan);
    // An image without a Button: it absorbs presses but triggers nothing.
    UiElements::AddImage(shade, "", Color::Rgb(0, 0, 0, 170));

    GameObject& window = UiElements::Box("Window", root, {0.5f, 0.5f}, {470, 460});
    UiElements::AddImage(window, SpriteIds::kPanel).type = Image::Type::Sliced;

    auto& controller = root.AddComponent<PrivacyPolicyController>();
    controller.canvas = &canvas;
    controller.PrivacyPolicyAndroid = &Variant("PrivacyPolicyAndroid", window, controller, true);
    controller.PrivacyPolicyIOS = &Variant("PrivacyPolicyIOS", window, controller, false);

    root.SetActive(true);
    // An accepted notice removes itself when it wakes.
    return controller.IsDestroyed() ? nullptr : &controller;
}
