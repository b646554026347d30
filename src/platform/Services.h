#pragma once
#include "platform/BoundedHistory.h"

#include <cstdint>
#include <string>
#include <vector>

enum class AudioChannel { Music, Sounds };

// Sound output. Clips are registered once by id and played by id.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    virtual void LoadClip(const std::string& id, std::vector<int16_t> samples, int sampleRate) = 0;
    virtual void PlayOneShot(const std::string& id, float volume) = 0;
    virtual void PlayMusic(const std::string& id, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetChannelVolume(AudioChannel channel, float volume) = 0;
    virtual float ChannelVolume(AudioChannel channel) const = 0;
};

// Plays into silence and remembers what was asked (the most recent one-shots only); the headless
// runner and tests use it.
class SilentAudioDevice : public IAudioDevice {
public:
    struct Played {
        std::string id;
        float volume;
    };
    void LoadClip(const std::string& id, std::vector<int16_t>, int) override { loaded.push_back(id); }
    void PlayOneShot(const std::string& id, float volume) override { AppendBounded(played, {id, volume}); }
    void PlayMusic(const std::string& id, bool) override { music = id; }
    void StopMusic() override { music.clear(); }
    void SetChannelVolume(AudioChannel channel, float volume) override
    {
        (channel == AudioChannel::Music ? musicVolume : soundsVolume) = volume;
    }
    float ChannelVolume(AudioChannel channel) const override
    {
        return channel == AudioChannel::Music ? musicVolume : soundsVolume;
    }

    std::vector<std::string> loaded;
    std::vector<Played> played;
    std::string music;
    float musicVolume = 1, soundsVolume = 1;
};

// The pulse kinds of phone haptics. The game uses seven: Selection, Success, Failure, LightImpact,
// MediumImpact, SoftImpact and RigidImpact.
enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    SoftImpact,
    RigidImpact
};

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Pulse(HapticType type) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
};

// Pulses recorded so they can be checked (the most recent ones only); tests and the headless runner.
class RecordingHaptics : public IHaptics {
public:
    void Pulse(HapticType type) override
    {
        if (enabled_) AppendBounded(pulses, type);
    }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool Enabled() const override { return enabled_; }
    std::vector<HapticType> pulses;

private:
    bool enabled_ = true;
};

// A desktop has no motor: pulses go nowhere and nothing is kept. The windowed game uses it.
class NoHaptics : public IHaptics {
public:
    void Pulse(HapticType) override {}
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool Enabled() const override { return enabled_; }

private:
    bool enabled_ = true;
};
