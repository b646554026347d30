/*
 * Sends one-shots straight to the audio device and, frame by frame, moves the two channel volumes
 * towards their targets. The start and stop methods write only targets, apart from the first start
 * of the music track; Update passes the targets to Fade, which reads the present volume back from
 * the device, so no second copy of it is kept here.
 */
#include "ui/AudioController.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneSingleton.h"
#include "platform/Time.h"

#include <algorithm>

void AudioController::Awake()
{
    // When registration fails nothing is subscribed, so a second controller cannot make the
    // board's sounds play twice.
    if (!RegisterSceneSingleton(Instance, this, DuplicateRemoval::Component)) return;
    boardSounds_.Listen();
    IAudioDevice& audio = Engine::Current().audio();
    audio.SetChannelVolume(AudioChannel::Music, musicMetaVolume);
    audio.SetChannelVolume(AudioChannel::Sounds, soundsMetaVolume);
}

void AudioController::PlayOneShotByTypeUI(SoundType type, float volume, std::optional<HapticType> pulse)
{
    if (pulse) Engine::Current().haptics().Pulse(*pulse);
    if (Instance) Instance->PlayClip(type, volume);
}

void AudioController::PlayClip(SoundType type, float volume) const
{
    if (const std::string* clip = soundsDatabase.GetAudioClipByType(type))
        Engine::Current().audio().PlayOneShot(*clip, volume);
}

void AudioController::StartBackgroundMusic()
{
    // The track is started once. Stopping only lowers the target to 0 and leaves musicPlaying_
    // true, so a later start raises the volume of the same running track.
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
    if (volume == target) return;
    float next = target;
    if (speed > 0) {
        const float step = speed * dt;
        // At speed 0.5 and dt 0.1 the step is 0.05: 0.2 becomes 0.25 on the way to 0.5. The min
        // and max keep the last step from passing the target, so the equality test above ends the
        // fade.
        next = volume < target ? std::min(volume + step, target) : std::max(volume - step, target);
    }
    audio.SetChannelVolume(channel, next);
}
