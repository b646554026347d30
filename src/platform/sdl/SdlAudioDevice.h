#pragma once
#include "platform/Services.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;

// Sound through SDL_mixer: one reserved channel loops the music, the others play effects. Where
// there is no audio device (a server, CI, SDL_AUDIODRIVER=dummy) it plays into silence, says so once
// in the log, and otherwise behaves the same.
class SdlAudioDevice : public IAudioDevice {
public:
    // `driver` picks an SDL audio driver by name ("dummy" in tests); empty lets SDL choose.
    explicit SdlAudioDevice(const std::string& driver = {});
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void LoadClip(const std::string& id, std::vector<int16_t> samples, int sampleRate) override;
    void PlayOneShot(const std::string& id, float volume) override;
    void PlayMusic(const std::string& id, bool loop) override;
    void StopMusic() override;
    void SetChannelVolume(AudioChannel channel, float volume) override;
    float ChannelVolume(AudioChannel channel) const override;

    // True when nothing can be heard (no device, or a driver without output).
    bool IsSilent() const { return silent_; }
    // False when the mixer could not be opened at all.
    bool HasMixer() const { return mixerOpen_; }
    bool HasClip(const std::string& id) const { return clips_.count(id) != 0; }
    const std::string& CurrentMusic() const { return music_; }
    // Bytes of a clip in the device's format (0 without a mixer).
    size_t ClipBytes(const std::string& id) const;
    int DeviceFrequency() const { return frequency_; }

private:
    struct Clip {
        std::vector<uint8_t> pcm; // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    bool Open(const std::string& driver, std::string& reason);
    const Clip* FindClip(const std::string& id);
    void ApplyMusicVolume();

    bool driverForced_ = false;
    bool audioStarted_ = false;
    bool mixerOpen_ = false;
    bool silent_ = false;
    int frequency_ = 0;
    uint16_t format_ = 0;
    int channels_ = 0;
    std::map<std::string, std::unique_ptr<Clip>> clips_;
    std::set<std::string> reportedMissing_;
    std::string music_;
    float musicVolume_ = 1, soundsVolume_ = 1;
};
