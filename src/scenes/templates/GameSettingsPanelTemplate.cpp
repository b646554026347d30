#include "scenes/templates/GameSettingsPanelTemplate.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/PanelTemplate.h"
#include "scenes/templates/UiElements.h"
#include "ui/AudioController.h"
#include "ui/GameSettings.h"
#include "ui/GameSettingsButton.h"

namespace {
GameSettingsButton& SwitchRow(GameObject& window, const char* field, const char* labelKey,
                              GameSettingsParameter parameter, float y, GameSettings& settings)
{
    GameObject& row = UiElements::Box(field, window, {0.5f, y}, {400, 64});
    Text& label = UiElements::AddLabel(UiElements::Box("Label", row, {0.35f, 0.5f}, {220, 56}), labelKey, 30);
    label.alignment = TextAnchor::MiddleLeft;
    label.outline = true;
    GameObject& toggle = UiElements::Box(std::string(field) + ":Toggle", row, {0.8f, 0.5f}, {130, 56});
    UiElements::AddButton(toggle, SpriteIds::kButtonBlue, "", 28);
    Text& status = UiElements::AddLabel(UiElements::Stretch("StatusText", toggle), "", 28);
    status.bold = true;
    status.outline = true;
    auto& button = row.AddComponent<GameSettingsButton>();
    button.parameter = parameter;
    button.gameSettingsController = &settings;
    button.StatusText = &status;
    return button;
}
} // namespace

GameSettings& GameSettingsPanelTemplate::Build(GameObject* parent, AudioController* audio, Button* openButton,
                                               InterfaceLayer layer)
{
    PanelTemplate::Options options;
    options.layer = layer;
    options.windowSize = {460, 520};
    options.closeLabelKey = "popup_close";
    PanelTemplate::Parts parts = PanelTemplate::Build(parent, kName, options);
    GameObject& window = *parts.window;

    Text& title =
        UiElements::AddLabel(UiElements::Box("Title", window, {0.5f, 0}, {400, 60}, {0, 64}), "settings_title", 38);
    title.bold = true;
    title.outline = true;

    auto& settings = parts.root->AddComponent<GameSettings>();
    PanelTemplate::Wire(settings, parts);
    settings.openButton = openButton;
    settings.AudioController = audio;
    settings.soundsButton =
        &SwitchRow(window, "soundsButton", "settings_sounds", GameSettingsParameter::Sounds, 0.26f, settings);
    settings.musicButton =
        &SwitchRow(window, "musicButton", "settings_music", GameSettingsParameter::Music, 0.42f, settings);
    settings.vibrationButton =
        &SwitchRow(window, "vibrationButton", "settings_vibration", GameSettingsParameter::Vibration, 0.58f, settings);
    GameObject& review = UiElements::Box("appReviewButton", window, {0.5f, 0.75f}, {300, 64});
    settings.appReviewButton = &UiElements::AddButton(review, SpriteIds::kButton, "settings_review", 28);

    parts.root->SetActive(true);
    return settings;
}
