/*
 * Builds the panel for choosing and unlocking resources: a framed window with the large counter
 * strip above a stacked list. Build creates no rows itself; it gives the controller the list and
 * the function Entry, which adds one blank row per call. The controller is added early and its
 * fields are filled as the parts appear, and the root is activated after the last of them.
 */
#include "scenes/templates/ResourcePanelTemplate.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rooms/mining/ChangeResourceController.h"
#include "rooms/mining/ResourceButton.h"
#include "rooms/mining/ResourcesDisplayInfo.h"
#include "scenes/VerticalStack.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/PanelTemplate.h"
#include "scenes/templates/ResourceCountersTemplate.h"
#include "scenes/templates/UiElements.h"

namespace {
using T = ResourcePanelTemplate;
constexpr float kRowWidth = T::kWindowWidth - 24;
constexpr float kButtonWidth = 150;
constexpr float kButtonHeight = 46;
constexpr float kStripTop = 92;
constexpr float kListTop = 212;
constexpr float kListBottom = 100; // the close button's place
} // namespace

// Adds one blank row to the container and returns it with its parts linked. Both the select and
// the unlock button are created, and the choice between them is left to the caller.
ResourceButton& ResourcePanelTemplate::Entry(GameObject& container)
{
    // The place follows from the rows already there, so they must be counted before this one is
    // created. With two present, top is 2 * 68 = 136 and the row's centre 136 + 31 = 167.
    const float top = static_cast<float>(container.children().size()) * (kRowHeight + kRowGap);
    GameObject& row =
        UiElements::Box("ResourceButton", container, {0.5f, 0}, {kRowWidth, kRowHeight}, {0, top + kRowHeight / 2});
    Image& back = UiElements::AddImage(row, SpriteIds::kPanelInset);
    back.type = Image::Type::Sliced;
    back.slicePixelSize = 1.5f;
    auto& entry = row.AddComponent<ResourceButton>();
    const float icon = kRowHeight - 16;
    entry.resourceImage = &UiElements::Icon("resourceImage", row, "", {0, 0.5f}, {icon, icon}, {10 + icon / 2, 0});
    // With a row of 476 and an icon of 46 the name is 240 wide. It runs from 66 to 306 and stops
    // 10 short of the button, which starts at 316.
    const float nameWidth = kRowWidth - icon - kButtonWidth - 40;
    entry.resourceName = &UiElements::Label("resourceName", row, "", 22, {0, 0.5f}, {nameWidth, kRowHeight - 8},
                                            {20 + icon + nameWidth / 2, 0}, TextAnchor::MiddleLeft);
    entry.resourceName->bold = true;
    entry.resourceName->minFontSize = 12;

    // Both buttons use this one spot, as a row offers either selecting or unlocking.
    const Vec2 buttonAt{-10 - kButtonWidth / 2, 0};
    GameObject& select = UiElements::Box("selectButton", row, {1, 0.5f}, {kButtonWidth, kButtonHeight}, buttonAt);
    entry.selectButton = &UiElements::AddButton(select, SpriteIds::kButton, "resource_select", 20);
    GameObject& unlock = UiElements::Box("unlockButton", row, {1, 0.5f}, {kButtonWidth, kButtonHeight}, buttonAt);
    entry.unlockButton = &UiElements::AddButton(unlock, SpriteIds::kButtonBlue, "", 20);
    const float coin = kButtonHeight - 18;
    // The coin and the gem share one place too, since a price is in one currency. The icon is 28
    // wide, which leaves the price 96, from 48 to 144 on a button of 150.
    entry.CoinsImage =
        &UiElements::Icon("CoinsImage", unlock, SpriteIds::kCoin, {0, 0.5f}, {coin, coin}, {14 + coin / 2, 0});
    entry.GemsImage =
        &UiElements::Icon("GemsImage", unlock, SpriteIds::kGem, {0, 0.5f}, {coin, coin}, {14 + coin / 2, 0});
    const float priceWidth = kButtonWidth - coin - 26;
    entry.UnlockPriceText =
        &UiElements::Label("UnlockPriceText", unlock, "", 20, {0, 0.5f}, {priceWidth, kButtonHeight - 8},
                           {20 + coin + priceWidth / 2, 0}, TextAnchor::MiddleCenter);
    entry.UnlockPriceText->bold = true;
    entry.UnlockPriceText->color = Color::Rgb(255, 236, 140);
    return entry;
}

ChangeResourceController& ResourcePanelTemplate::Build(GameObject* parent, InterfaceLayer layer,
                                                       ResourcesDisplayInfo* small)
{
    PanelTemplate::Options options;
    options.layer = layer;
    options.windowSize = {kWindowWidth, 880};
    options.heightMargin = 30;
    options.closeLabelKey = "popup_close";
    PanelTemplate::Parts parts = PanelTemplate::Build(parent, kName, options);
    GameObject& window = *parts.window;

    PanelTemplate::Title(window, "resources_title", 420, 44, 36);

    auto& controller = parts.root->AddComponent<ChangeResourceController>();
    PanelTemplate::Wire(controller, parts);
    ResourceCountersTemplate::Options big;
    big.columns = 4;
    big.counterSize = {112, 46};
    big.gap = 6;
    big.fontSize = 20;
    // The offset is the strip's centre: two rows of 46 with a gap of 6 are 98 high, so 49 is half
    // of that. The strip then ends at 190, above the list's start at 212. Other columns or sizes
    // need another offset.
    controller.resourcesDisplayInfoBig =
        &ResourceCountersTemplate::Build(window, "resourcesDisplayInfoBig", {0.5f, 0}, {0, kStripTop + 49}, big);
    // This strip belongs to the caller; the pointer is stored as given, without a null test.
    controller.resourcesDisplayInfoSmall = small;

    // From under the strip to over the close button: on a short screen the rows get lower to fit.
    GameObject& list = UiElements::Box("ButtonsContainer", window, {0.5f, 0}, {0, 0});
    auto* rect = list.GetComponent<RectTransform>();
    // Both horizontal anchors sit at the centre, so the offsets alone fix the width at 476, while
    // the height follows the window. At the full 880 the list is 568 high, and eight rows need 8 *
    // 62 + 7 * 6 = 538.
    rect->anchorMin = {0.5f, 0};
    rect->anchorMax = {0.5f, 1};
    rect->offsetMin = {-kRowWidth / 2, kListTop};
    rect->offsetMax = {kRowWidth / 2, -kListBottom};
    auto& stack = list.AddComponent<VerticalStack>();
    stack.spacing = kRowGap;
    // The cap keeps rows from growing beyond their designed height when there is room to spare.
    stack.maxChildHeight = kRowHeight;
    controller.ButtonsContainer = &list;
    controller.ResourceButton_pf = &ResourcePanelTemplate::Entry;

    parts.root->SetActive(true);
    return controller;
}
