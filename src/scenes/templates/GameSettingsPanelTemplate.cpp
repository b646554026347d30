/*
 * Builds the settings window from top to bottom: the switches, the language, the review and save
 * transfer buttons, and the texts and confirmation that belong to a transfer. Build puts one
 * GameSettings component on the panel's root, and the helpers' results go into its fields. Each
 * switch row also gets a GameSettingsButton that points back to that component, so it has to exist
 * before the first row is made. Nothing here reads or changes a setting.
 */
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
// Makes one switch: a label on the left and a button on the right that shows the state. The
// GameSettingsButton sits on the row, while the press lands on the child "<field>:Toggle", so code
// that looks for the clickable object must use the child's name.
GameSettingsButton& SwitchRow(GameObject& window, const char* field, const char* labelKey,
                              GameSettingsParameter parameter, float y, GameSettings& settings)
{
    GameObject& row = UiElements::Box(field, window, {0.5f, y}, {420, 56});
    Text& label = UiElements::AddLabel(UiElements::Box("Label", row, {0.33f, 0.5f}, {260, 52}), labelKey, 26);
    label.alignment = TextAnchor::MiddleLeft;
    label.outline = true;
    GameObject& toggle = UiElements::Box(std::string(field) + ":Toggle", row, {0.82f, 0.5f}, {140, 52});
    UiElements::AddButton(toggle, SpriteIds::kButtonBlue, "", 26);
    // The button itself gets no label key; the state is written into this separate text, which
    // StatusText points to.
    Text& status = UiElements::AddLabel(UiElements::Stretch("StatusText", toggle), "", 26);
    status.bold = true;
    status.outline = true;
    auto& button = row.AddComponent<GameSettingsButton>();
    button.parameter = parameter;
    button.gameSettingsController = &settings;
    button.StatusText = &status;
    return button;
}

// A button 56 high with a translated label. The anchor is a fraction of whatever box is passed in,
// which need not be the whole window.
Button& WideButton(GameObject& window, const char* name, const char* labelKey, Vec2 anchor, float width,
                   const char* sprite = SpriteIds::kButton)
{
    return UiElements::AddButton(UiElements::Box(name, window, anchor, {width, 56}), sprite, labelKey, 24);
}
} // namespace

GameSettings& GameSettingsPanelTemplate::Build(GameObject* parent, AudioController* audio, Button* openButton,
                                               InterfaceLayer layer)
{
    PanelTemplate::Options options;
    options.layer = layer;
    options.windowSize = {480, 900};
    options.heightMargin = 20; // the tallest panel: it takes the screen's height
    options.closeLabelKey = "popup_close";
    PanelTemplate::Parts parts = PanelTemplate::Build(parent, kName, options);
    GameObject& window = *parts.window;

    PanelTemplate::Title(window, "settings_title", 400, 56, 36, 60);

    auto& settings = parts.root->AddComponent<GameSettings>();
    // openButton may be null, for an interface without a menu button for this panel.
    PanelTemplate::Wire(settings, parts, openButton);
    settings.AudioController = audio;
    // The rows' heights are fractions of the window, 0.065 apart. At 900 high that is 58.5, just
    // over the 56 of a row, so a new row needs the entries below it moved down.
    settings.soundsButton =
        &SwitchRow(window, "soundsButton", "settings_sounds", GameSettingsParameter::Sounds, 0.14f, settings);
    settings.musicButton =
        &SwitchRow(window, "musicButton", "settings_music", GameSettingsParameter::Music, 0.205f, settings);
    settings.vibrationButton =
        &SwitchRow(window, "vibrationButton", "settings_vibration", GameSettingsParameter::Vibration, 0.27f, settings);
    settings.tierMarksButton = &SwitchRow(window, "tierMarksButton", "settings_tier_marks",
                                          GameSettingsParameter::TierMarks, 0.335f, settings);
    settings.reducedMotionButton = &SwitchRow(window, "reducedMotionButton", "settings_reduced_motion",
                                              GameSettingsParameter::ReducedMotion, 0.40f, settings);

    // The language: a row like a switch whose button steps through the choices.
    GameObject& languageRow = UiElements::Box("languageButton", window, {0.5f, 0.465f}, {420, 56});
    Text& languageLabel =
        UiElements::AddLabel(UiElements::Box("Label", languageRow, {0.33f, 0.5f}, {260, 52}), "settings_language", 26);
    languageLabel.alignment = TextAnchor::MiddleLeft;
    languageLabel.outline = true;
    GameObject& languageToggle = UiElements::Box("languageButton:Toggle", languageRow, {0.82f, 0.5f}, {140, 52});
    // This row has no GameSettingsButton: it steps through several choices instead of switching
    // one parameter, so GameSettings holds its button and text directly.
    settings.languageButton = &UiElements::AddButton(languageToggle, SpriteIds::kButtonBlue, "", 22);
    Text& languageText = UiElements::AddLabel(UiElements::Stretch("StatusText", languageToggle), "", 22);
    languageText.bold = true;
    languageText.outline = true;
    settings.languageText = &languageText;

    settings.appReviewButton = &WideButton(window, "appReviewButton", "settings_review", {0.5f, 0.545f}, 300);
    settings.exportButton = &WideButton(window, "exportButton", "settings_export", {0.27f, 0.625f}, 200);
    settings.importButton = &WideButton(window, "importButton", "settings_import", {0.73f, 0.625f}, 200);

    // At 900 high this text spans 591 to 687, the cloud folder text 691 to 735 and the
    // confirmation 737 to 793. They are packed tightly, so making one taller means moving the
    // others.
    Text& transfer = UiElements::AddLabel(UiElements::Box("transferText", window, {0.5f, 0.71f}, {440, 96}), "", 20);
    transfer.outline = true;
    transfer.richText = false; // a path or a reason is shown as it is
    settings.transferText = &transfer;

    // One box around both answers, so they can be shown and hidden together through importConfirm.
    // The buttons' anchors below are fractions of this box, not of the window.
    GameObject& confirm = UiElements::Box("importConfirm", window, {0.5f, 0.85f}, {440, 56});
    settings.importConfirm = &confirm;
    settings.importConfirmButton = &WideButton(confirm, "importConfirmButton", "settings_import_replace", {0.27f, 0.5f},
                                               200, SpriteIds::kButtonRed); // it cannot be undone
    settings.importCancelButton =
        &WideButton(confirm, "importCancelButton", "settings_import_cancel", {0.73f, 0.5f}, 200);

    Text& cloudFolder =
        UiElements::AddLabel(UiElements::Box("cloudFolderText", window, {0.5f, 0.792f}, {440, 44}), "", 16);
    cloudFolder.outline = true;
    cloudFolder.richText = false; // a path is shown as it is
    settings.cloudFolderText = &cloudFolder;

    parts.root->SetActive(true);
    return settings;
}
