#pragma once
#include "platform/Event.h"
#include "platform/Ref.h"
#include "ui/CanvasController.h"

class AudioController;
class Button;
class GameSettingsButton;

// The settings panel: sounds, music and vibration switches kept in the player record and applied at
// every start, and the button that asks for a store review.
class GameSettings : public CanvasController {
public:
    Ref<::AudioController> AudioController;
    int targetFrameRate = 60;
    Ref<GameSettingsButton> musicButton;
    Ref<GameSettingsButton> soundsButton;
    Ref<GameSettingsButton> vibrationButton;
    Ref<Button> appReviewButton;
    int qualityLevel = 0; // read at start; nothing uses it

    // The review request (the game manager's OpenAppReview), set by the scene.
    HandlerSlot<> openAppReview;

    void LoadGameSettings();
    void ChangeSoundsValue(bool value);
    void ChangeMusicValue(bool value);
    void ChangeVibrationValue(bool value);

protected:
    void Start() override;
};
