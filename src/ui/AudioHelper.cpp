/*
 * Hooks the click of the button on its own object and reads the sound, volume and pulse at each
 * press, so they may still change after creation.
 */
#include "ui/AudioHelper.h"

#include "core/GameLogger.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/AudioController.h"

void AudioHelper::Awake()
{
    Button* button = GetComponent<Button>();
    if (!button) {
        GameLogger::LogWarning("AudioHelper on " + gameObject().name + " has no button");
        return;
    }
    Ref<AudioHelper> self(this);
    button->onClick.AddListener([self] {
        if (self) AudioController::PlayOneShotByTypeUI(self->SoundType, self->SoundVolume, self->SoundHaptic);
    });
}
