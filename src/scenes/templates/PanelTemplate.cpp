/*
 * Builds the common frame of a panel and returns pointers to its pieces in Parts, which Wire then
 * copies into the panel's controller. Optional pieces that were not asked for stay null in Parts.
 * Build leaves activation to the caller, because the controller does not exist yet at that point.
 */
#include "scenes/templates/PanelTemplate.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/UiElements.h"
#include "ui/CanvasController.h"
#include "ui/PanelAnimations.h"

PanelTemplate::Parts PanelTemplate::Build(GameObject* parent, const std::string& name, const Options& options)
{
    Parts parts;
    parts.canvas = &UiElements::LayerRoot(name, parent, options.layer);
    GameObject& root = parts.canvas->gameObject();
    parts.root = &root;
    // A nested panel leaves the safe area to its parent, so the inset is not applied twice.
    parts.canvas->useSafeArea = parent == nullptr;
    parts.group = &root.AddComponent<CanvasGroup>();
    parts.animator = &root.AddComponent<Animator>();
    // Needs the canvas, group and animator, so it follows their creation.
    PanelAnimations::AddShowHide(*parts.animator, *parts.canvas, parts.group);

    if (options.backdrop) {
        GameObject& backdrop = UiElements::Stretch(ControlName("backgroundCloseButton", name), root);
        // Past the safe area's edges too, so the notch strips are dimmed and take no press either.
        constexpr float kOverscan = 1000;
        // Negative insets push each edge outwards: a root 540 wide gets a backdrop 2540 wide.
        backdrop.GetComponent<RectTransform>()->SetStretch(-kOverscan, -kOverscan, -kOverscan, -kOverscan);
        UiElements::AddImage(backdrop, "", Color::Rgb(0, 0, 0, 150));
        parts.backgroundCloseButton = &backdrop.AddComponent<Button>();
        // A white tint keeps the dimming from flashing when pressed.
        parts.backgroundCloseButton->pressedColor = Color::White();
    }

    GameObject& window = UiElements::Box("Window", root, {0.5f, 0.5f}, options.windowSize);
    // Zero counts as a margin too and fills the full height. With width 500 and margin 8 the
    // offsets are (-250, 8) and (250, -8), so a root 960 high gives a window 944 high;
    // windowSize.y no longer matters.
    if (options.heightMargin >= 0) {
        auto* rect = window.GetComponent<RectTransform>();
        rect->anchorMin = {0.5f, 0};
        rect->anchorMax = {0.5f, 1};
        rect->offsetMin = {-options.windowSize.x / 2, options.heightMargin};
        rect->offsetMax = {options.windowSize.x / 2, -options.heightMargin};
    }
    UiElements::AddImage(window, SpriteIds::kPanel).type = Image::Type::Sliced;
    parts.window = &window;

    if (!options.closeLabelKey.empty()) {
        // Hangs from the bottom edge, covering 20 to 84 above it whatever the window's height.
        GameObject& close =
            UiElements::Box(ControlName("closeButton", name), window, {0.5f, 1.0f}, {180, 64}, {0, -52});
        parts.closeButton = &UiElements::AddButton(close, SpriteIds::kButton, options.closeLabelKey, 30);
    }
    return parts;
}

void PanelTemplate::Wire(CanvasController& controller, const Parts& parts, Button* openButton)
{
    // A null openButton leaves the controller's own value alone, whereas the fields below are
    // overwritten even with null.
    if (openButton) controller.openButton = openButton;
    controller.canvas = parts.canvas;
    controller.animator = parts.animator;
    controller.closeButton = parts.closeButton;
    controller.backgroundCloseButton = parts.backgroundCloseButton;
}

std::string PanelTemplate::ControlName(const std::string& field, const std::string& panelName)
{
    return field + ":" + panelName;
}

void PanelTemplate::Title(GameObject& window, const std::string& key, float width, float top, int size, float height)
{
    Text& title =
        UiElements::Label("Title", window, key, size, {0.5f, 0}, {width, height}, {0, top}, TextAnchor::MiddleCenter);
    title.bold = true;
}
