#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "ui/GameSettingsParameter.h"

class GameSettings;
class Text;

// One on/off switch of the settings panel; its state label reads the translated "ON" or "OFF".
class GameSettingsButton : public Component {
public:
    static constexpr const char* SETTINGS_ON_KEY = "button_state_on";
    static constexpr const char* SETTINGS_OFF_KEY = "button_state_off";

    GameSettingsParameter parameter = GameSettingsParameter::Sounds;
    bool activeValue = false;
    Ref<GameSettings> gameSettingsController;
    Ref<Text> StatusText;

    void SetButtonStatus(bool value);
    // Flips the switch, shows it, then applies it through the settings panel.
    void ButtonClick();

protected:
    void Start() override;
};
