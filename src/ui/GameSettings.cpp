#include "ui/GameSettings.h"

#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "ui/AudioController.h"
#include "ui/GameSettingsButton.h"

namespace {
Settings* RecordSettings()
{
    if (!RuntimeDB::localUser) {
        GameLogger::LogWarning("Settings: no player record to keep them in");
        return nullptr;
    }
    return &RuntimeDB::localUser->Settings;
}
} // namespace

void GameSettings::Start()
{
    // Vertical sync belongs to the window backend; the frame rate is what the game asks for.
    Application::targetFrameRate = targetFrameRate;
    qualityLevel = 0;
    if (appReviewButton) {
        Ref<GameSettings> self(this);
        appReviewButton->onClick.AddListener([self] {
            if (self) self->openAppReview.Invoke();
        });
        if (Settings* settings = RecordSettings(); settings && settings->haveReviewedApp)
            appReviewButton->interactable = false;
    }
    LoadGameSettings();
}

void GameSettings::LoadGameSettings()
{
    Settings* settings = RecordSettings();
    if (!settings) return;
    const Settings stored = *settings;
    ChangeSoundsValue(stored.sounds);
    ChangeMusicValue(stored.music);
    ChangeVibrationValue(stored.vibration);
    // What is off at start is off from the first frame, not after a fade from full volume.
    if (AudioController) AudioController->SilenceMutedChannels();
    if (musicButton) musicButton->SetButtonStatus(stored.music);
    if (soundsButton) soundsButton->SetButtonStatus(stored.sounds);
    if (vibrationButton) vibrationButton->SetButtonStatus(stored.vibration);
}

void GameSettings::ChangeSoundsValue(bool value)
{
    if (Settings* settings = RecordSettings()) {
        settings->sounds = value;
        RuntimeDB::SaveUser();
    }
    if (!AudioController) return;
    if (value)
        AudioController->StartSounds();
    else
        AudioController->StopSounds();
}

void GameSettings::ChangeMusicValue(bool value)
{
    if (Settings* settings = RecordSettings()) {
        settings->music = value;
        RuntimeDB::SaveUser();
    }
    if (!AudioController) return;
    if (value)
        AudioController->StartBackgroundMusic();
    else
        AudioController->StopBackgroundMusic();
}

void GameSettings::ChangeVibrationValue(bool value)
{
    if (Settings* settings = RecordSettings()) {
        settings->vibration = value;
        RuntimeDB::SaveUser();
    }
    Engine::Current().haptics().SetEnabled(value);
}
