/*
 * Keeps a target volume for each channel and moves the device's real volume towards it every
 * frame, so starting and stopping mostly means writing a target that Update then follows. The
 * current volume lives in the device alone, and a fade that is reversed midway continues from
 * wherever it stands. One-shots enter through a static method, which reaches the clip catalogue
 * only when a controller is registered.
 */
#include "ui/AudioController.h"

#include "board/RaycastController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneSingleton.h"
#include "platform/Time.h"

#include <algorithm>

void AudioController::Awake()
{
    // A duplicate must leave before it touches the device, or it would reset volumes the
    // registered controller is fading.
    if (!RegisterSceneSingleton(Instance, this, DuplicateRemoval::Component)) return;
    IAudioDevice& audio = Engine::Current().audio();
    audio.SetChannelVolume(AudioChannel::Music, musicMetaVolume);
    audio.SetChannelVolume(AudioChannel::Sounds, soundsMetaVolume);
}

std::optional<HapticType> AudioController::HapticForVolume(float volume)
{
    // Exact single-precision values: each call site picks its pulse by the volume it passes.
    if (volume == 0.1f || volume == 0.2f) return HapticType::SoftImpact;
    if (volume == 0.3f) return HapticType::LightImpact;
    if (volume == 0.4f) return HapticType::RigidImpact;
    if (volume == 0.5f || volume == 0.6f) return HapticType::Selection;
    if (volume == 0.55f) return HapticType::Failure;
    if (volume == 0.7f) return HapticType::MediumImpact;
    if (volume == 0.8f || volume == 0.9f || volume == 1.0f) return HapticType::Success;
    // Any other volume, such as 0.65 or 0, goes without a pulse.
    return std::nullopt;
}

void AudioController::PlayOneShotByTypeUI(SoundType type, float volume)
{
    if (auto pulse = HapticForVolume(volume)) Engine::Current().haptics().Pulse(*pulse);
    if (type == SoundType::close) RaycastController::EnableRaycast();
    if (type == SoundType::open) RaycastController::DisableRaycast();
    if (Instance) Instance->PlayClip(type, volume);
}

void AudioController::PlayClip(SoundType type, float volume) const
{
    if (const std::string* clip = soundsDatabase.GetAudioClipByType(type))
        Engine::Current().audio().PlayOneShot(*clip, volume);
}

void AudioController::StartBackgroundMusic()
{
    // The track is started once and keeps looping at volume 0 after a stop, so switching music on
    // again fades it in rather than restarting it.
    if (!musicPlaying_) {
        Engine::Current().audio().PlayMusic(musicClip, true);
        musicPlaying_ = true;
    }
    musicMetaVolume = musicMaxVolume;
}

void AudioController::StopBackgroundMusic()
{
    musicMetaVolume = 0;
}

void AudioController::StartSounds()
{
    soundsMetaVolume = soundsMaxVolume;
}

void AudioController::StopSounds()
{
    soundsMetaVolume = 0;
}

void AudioController::SilenceMutedChannels()
{
    IAudioDevice& audio = Engine::Current().audio();
    if (musicMetaVolume == 0) audio.SetChannelVolume(AudioChannel::Music, 0);
    if (soundsMetaVolume == 0) audio.SetChannelVolume(AudioChannel::Sounds, 0);
}

void AudioController::Update()
{
    const float dt = Time::deltaTime();
    Fade(AudioChannel::Music, musicMetaVolume, musicVolumeRaisingSpeed, dt);
    Fade(AudioChannel::Sounds, soundsMetaVolume, soundsVolumeRaisingSpeed, dt);
}

void AudioController::Fade(AudioChannel channel, float target, float speed, float dt)
{
    IAudioDevice& audio = Engine::Current().audio();
    const float volume = audio.ChannelVolume(channel);
    // Exact comparison is enough, because the clamp below lands on the target itself.
    if (volume == target) return;
    float next = target;
    if (speed > 0) {
        const float step = speed * dt;
        // With speed 2 and a frame of 0.1 s the step is 0.2: from 0.9 towards 1 the clamp gives 1,
        // not 1.1.
        next = volume < target ? std::min(volume + step, target) : std::max(volume - step, target);
    }
    audio.SetChannelVolume(channel, next);
}
