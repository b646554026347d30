/*
 * Builds the upgrades panel from the shared panel frame, then adds a title and three pairs of a
 * tab and a list. AddSubPanel fills one sub-panel of the controller and the matching entry of the
 * tab highlight, so both refer to the same list. The lists start empty: the controller receives
 * the row builder as a function and the containers to put rows in. The root is activated at the
 * end, when everything is wired.
 */
#include "scenes/templates/UpgradesPanelTemplate.h"

#include "economy/UpgradesUIController.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UpgradeTabsHighlight.h"
#include "scenes/VerticalStack.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/PanelTemplate.h"
#include "scenes/templates/UiElements.h"
#include "scenes/templates/UpgradeElementTemplate.h"

namespace {
// Three tabs and two gaps make 3 * 164 + 2 * 6 = 504, the width of a row.
constexpr float kTabWidth = 164;
constexpr float kTabGap = 6;
constexpr float kListBottom = 100; // the close button's place

void AddSubPanel(UpgradesUIController::UpgradePanel& panel, UpgradeTabsHighlight& tabs, GameObject& window,
                 const std::string& name, const std::string& labelKey, float tabX)
{
    // The tab is centred 98 below the window's top and 52 high, so it spans 72 to 124 and leaves 8
    // above the list at 132.
    GameObject& tab =
        UiElements::Box(UpgradesPanelTemplate::TabName(name), window, {0.5f, 0}, {kTabWidth, 52}, {tabX, 98});
    panel.openButton = &UiElements::AddButton(tab, SpriteIds::kButtonBlue, labelKey, 24);
    // The panel is still null here, as the list does not exist yet; it is filled in at the end
    // through the last entry, so nothing may be added to the tabs in between.
    tabs.tabs.push_back({tab.GetComponent<Image>(), nullptr});

    // From under the tabs to over the close button: on a short screen the rows get lower to fit.
    GameObject& list = UiElements::Box(name + "Panel:" + UpgradesPanelTemplate::kName, window, {0.5f, 0}, {0, 0});
    auto* rect = list.GetComponent<RectTransform>();
    // These anchors and offsets replace the zero box and tie the list to the window's top and
    // bottom. In a window 940 high it runs from 132 to 840, and its 708 hold eleven full rows with
    // gaps (700).
    rect->anchorMin = {0.5f, 0};
    rect->anchorMax = {0.5f, 1};
    rect->offsetMin = {-UpgradeElementTemplate::kRowWidth / 2, UpgradesPanelTemplate::kListTop};
    rect->offsetMax = {UpgradeElementTemplate::kRowWidth / 2, -kListBottom};
    auto& stack = list.AddComponent<VerticalStack>();
    stack.spacing = UpgradeElementTemplate::kRowGap;
    stack.maxChildHeight = UpgradeElementTemplate::kRowHeight;
    panel.panel = &list.AddComponent<CanvasGroup>();
    panel.container = &list;
    tabs.tabs.back().panel = panel.panel;
}
} // namespace

UpgradesUIController& UpgradesPanelTemplate::Build(GameObject* parent, Button* openButton, InterfaceLayer layer)
{
    PanelTemplate::Options options;
    options.layer = layer;
    options.windowSize = {kWindowWidth, 940};
    options.heightMargin = 8;
    options.closeLabelKey = "popup_close";
    PanelTemplate::Parts parts = PanelTemplate::Build(parent, kName, options);
    GameObject& window = *parts.window;

    PanelTemplate::Title(window, "upgrades_title", 440, 42);

    auto& controller = parts.root->AddComponent<UpgradesUIController>();
    // Done while the root is inactive, so the open button is known before the panel wakes.
    PanelTemplate::Wire(controller, parts, openButton);
    auto& tabs = window.AddComponent<UpgradeTabsHighlight>();
    tabs.activeSprite = SpriteIds::kButton;
    tabs.idleSprite = SpriteIds::kButtonBlue;
    // Tab centres lie 170 apart, with the middle tab on the window's centre line.
    const float step = kTabWidth + kTabGap;
    AddSubPanel(controller.mainPanel, tabs, window, "Main", "upgrades_tab_main", -step);
    AddSubPanel(controller.fightingPanel, tabs, window, "Fighting", "upgrades_tab_fighting", 0);
    AddSubPanel(controller.additionalPanel, tabs, window, "Additional", "upgrades_tab_additional", step);
    controller.upgradeElementTemplate = &UpgradeElementTemplate::Build;

    parts.root->SetActive(true);
    return controller;
}
