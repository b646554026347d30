#include "scenes/templates/UpgradesPanelTemplate.h"

#include "economy/UpgradesUIController.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/PanelTemplate.h"
#include "scenes/templates/UiElements.h"
#include "scenes/templates/UpgradeElementTemplate.h"

namespace {
constexpr float kWindowHeight = 900;
constexpr float kListTop = 140;
constexpr float kListBottom = 100; // room for the close button

void AddSubPanel(UpgradesUIController::UpgradePanel& panel, GameObject& window, const std::string& name,
                 const std::string& labelKey, float tabX)
{
    GameObject& tab = UiElements::Box(UpgradesPanelTemplate::TabName(name), window, {0.5f, 0}, {150, 52}, {tabX, 100});
    panel.openButton = &UiElements::AddButton(tab, SpriteIds::kButtonBlue, labelKey, 24);

    GameObject& list = UiElements::Box(name + "Panel:" + UpgradesPanelTemplate::kName, window, {0.5f, 0},
                                       {UpgradeElementTemplate::kRowWidth, kWindowHeight - kListTop - kListBottom},
                                       {0, kListTop + (kWindowHeight - kListTop - kListBottom) / 2});
    panel.panel = &list.AddComponent<CanvasGroup>();
    panel.container = &list;
}
} // namespace

UpgradesUIController& UpgradesPanelTemplate::Build(GameObject* parent)
{
    PanelTemplate::Options options;
    options.sortingOrder = kSortingOrder;
    options.windowSize = {520, kWindowHeight};
    options.closeLabelKey = "popup_close";
    PanelTemplate::Parts parts = PanelTemplate::Build(parent, kName, options);
    GameObject& window = *parts.window;

    Text& title =
        UiElements::AddLabel(UiElements::Box("Title", window, {0.5f, 0}, {440, 56}, {0, 40}), "upgrades_title", 38);
    title.bold = true;
    title.outline = true;

    auto& controller = parts.root->AddComponent<UpgradesUIController>();
    PanelTemplate::Wire(controller, parts);
    AddSubPanel(controller.mainPanel, window, "Main", "upgrades_tab_main", -160);
    AddSubPanel(controller.fightingPanel, window, "Fighting", "upgrades_tab_fighting", 0);
    AddSubPanel(controller.additionalPanel, window, "Additional", "upgrades_tab_additional", 160);
    controller.upgradeElementTemplate = &UpgradeElementTemplate::Build;

    parts.root->SetActive(true);
    return controller;
}
