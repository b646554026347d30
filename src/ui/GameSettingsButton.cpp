/*
 * Connects a click on a nested button to the settings panel. Each click inverts the stored state
 * and redraws the label first, then passes the new value to the panel call that matches the
 * parameter. Without a panel the switch still flips and shows its state.
 */
#include "ui/GameSettingsButton.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/GameSettings.h"
#include "ui/LocalizationService.h"

void GameSettingsButton::Start()
{
    Button* button = nullptr;
    // Only the children are searched, and the first button found ends the search.
    for (GameObject* child : gameObject().children())
        if ((button = child->GetComponentInChildren<Button>(true))) break;
    if (!button) return;
    Ref<GameSettingsButton> self(this);
    // The listener tests its Ref at each click and does nothing when it reads as null.
    button->onClick.AddListener([self] {
        if (self) self->ButtonClick();
    });
}

void GameSettingsButton::SetButtonStatus(bool value)
{
    activeValue = value;
    if (StatusText) StatusText->text = LocalizationService::GetTranslate(value ? SETTINGS_ON_KEY : SETTINGS_OFF_KEY);
}

void GameSettingsButton::ButtonClick()
{
    SetButtonStatus(!activeValue);
    if (!gameSettingsController) return;
    switch (parameter) {
    case GameSettingsParameter::Sounds: gameSettingsController->ChangeSoundsValue(activeValue); break;
    case GameSettingsParameter::Music: gameSettingsController->ChangeMusicValue(activeValue); break;
    case GameSettingsParameter::Vibration: gameSettingsController->ChangeVibrationValue(activeValue); break;
    case GameSettingsParameter::TierMarks: gameSettingsController->ChangeTierMarksValue(activeValue); break;
    case GameSettingsParameter::ReducedMotion: gameSettingsController->ChangeReducedMotionValue(activeValue); break;
    }
}
