/*
 * Lays out the welcome-back panel from top to bottom, from the amounts earned through the storage
 * bar to the two collect buttons, and stores each piece the controller updates in an
 * OfflineRewardController. Vertical places are fractions of the window's height, so changing
 * kHeight moves the rows while their sizes stay fixed. The root is activated only after the
 * controller's fields are filled.
 */
#include "scenes/templates/OfflineRewardPanelTemplate.h"

#include "economy/OfflineRewardController.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/PanelTemplate.h"
#include "scenes/templates/UiElements.h"

namespace {
constexpr float kWidth = 460;
constexpr float kHeight = 640;

// An icon and a large amount beside it, centred as a pair.
Text& AmountRow(GameObject& window, const char* name, const char* icon, float anchorY)
{
    // The icon covers -136 to -84 from the centre line and the amount -80 to 140, so the pair is
    // centred to within 2 pixels. The amount is left-aligned to keep its first digit beside the
    // icon at any length.
    UiElements::Icon(std::string(name) + "Icon", window, icon, {0.5f, anchorY}, {52, 52}, {-110, 0});
    Text& amount = UiElements::Label(name, window, "", 40, {0.5f, anchorY}, {220, 56}, {30, 0}, TextAnchor::MiddleLeft);
    amount.bold = true;
    return amount;
}
} // namespace

OfflineRewardController& OfflineRewardPanelTemplate::Build(GameObject* parent, InterfaceLayer layer)
{
    PanelTemplate::Options options;
    options.layer = layer;
    options.windowSize = {kWidth, kHeight};
    // An empty key makes PanelTemplate::Build skip the button, so parts.closeButton stays null and
    // Wire passes that null on. The backdrop option keeps its default, so backgroundCloseButton is
    // still set.
    options.closeLabelKey.clear(); // Collect closes it
    PanelTemplate::Parts parts = PanelTemplate::Build(parent, kName, options);
    GameObject& window = *parts.window;

    PanelTemplate::Title(window, "offline_reward_title", 420, 44, 34, 56);

    auto& controller = parts.root->AddComponent<OfflineRewardController>();
    PanelTemplate::Wire(controller, parts);
    Text& away = UiElements::Label("AwayText", window, "", 26, {0.5f, 0.165f}, {420, 36}, {}, TextAnchor::MiddleCenter);
    away.bold = true;
    controller.AwayText = &away;
    controller.GetCoinsText = &AmountRow(window, "GetCoinsText", SpriteIds::kCoin, 0.265f);
    controller.GetGemsText = &AmountRow(window, "GetGemsText", SpriteIds::kGem, 0.36f);
    // Up to three short lines: the reduced rate, the time past the limit, the coins over the cap.
    controller.HeldBackText =
        &UiElements::Label("HeldBackText", window, "", 19, {0.5f, 0.47f}, {420, 76}, {}, TextAnchor::MiddleCenter);

    UiElements::Label("StorageTitle", window, "offline_reward_storage", 22, {0.5f, 0.58f}, {400, 30}, {},
                      TextAnchor::MiddleCenter);
    GameObject& bar = UiElements::Box("EarnedValueSlider", window, {0.5f, 0.63f}, {380, 26});
    UiElements::AddImage(bar, SpriteIds::kBarBack).type = Image::Type::Sliced;
    Slider& slider = bar.AddComponent<Slider>();
    slider.fillColor = Color::Rgb(250, 200, 60);
    // Only the lower end of the range is fixed here; the upper end and the value depend on the
    // earnings.
    slider.minValue = 0;
    controller.EarnedValueSlider = &slider;
    // This label and the next meet the bar's ends: they cover -190 to -10 and 10 to 190 under a
    // bar 380 wide.
    controller.EarnedCoinsText = &UiElements::Label("EarnedCoinsText", window, "", 20, {0.5f, 0.68f}, {180, 28},
                                                    {-100, 0}, TextAnchor::MiddleLeft);
    controller.MaxEarnedCoinsText = &UiElements::Label("MaxEarnedCoinsText", window, "", 20, {0.5f, 0.68f}, {180, 28},
                                                       {100, 0}, TextAnchor::MiddleRight);

    controller.CollectButton =
        &UiElements::AddButton(UiElements::Box("CollectButton", window, {0.5f, 0.795f}, {300, 60}), SpriteIds::kButton,
                               "offline_reward_collect", 28);
    controller.CollectX2Button =
        &UiElements::AddButton(UiElements::Box("CollectX2Button", window, {0.5f, 0.91f}, {300, 60}),
                               SpriteIds::kButtonBlue, "offline_reward_advert", 26);

    // Kept for the chest upgrade; nothing in the game shows it yet.
    GameObject& chest = UiElements::Box("UpgradeChestButton", window, {1, 0}, {56, 56}, {-40, 40});
    UiElements::AddButton(chest, SpriteIds::kButton, "", 20);
    // Switched off before the root is activated, so it does not appear with the rest of the panel.
    chest.SetActive(false);
    controller.UpgradeChestButton = &chest;

    parts.root->SetActive(true);
    return controller;
}
