/*
 * Converts each clip once, on loading, to the format the mixer really opened with, and plays it
 * from memory the clip owns. Opening comes first because the conversion needs the device's format.
 * A failure to open is no error for the caller: clips are then stored without a chunk, and the
 * name of the current music and the volumes are still kept.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include "platform/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr int kMusicChannel = 0;
constexpr int kChannels = 16;

int MixerVolume(float v)
{
    // Full volume is 128 in SDL_mixer, so 0.5 gives 64; anything outside 0 to 1 is clamped first.
    return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
}
} // namespace

SdlAudioDevice::SdlAudioDevice(const std::string& driver)
{
    std::string reason;
    if (!Open(driver, reason)) {
        silent_ = true;
        EngineLog::Warning("No audio device (" + reason + "); sounds play into silence");
        return;
    }
    const char* name = SDL_GetCurrentAudioDriver();
    // These drivers open normally, so the mixer stays in use and clips are still converted; only
    // the silent flag differs.
    if (name && (std::strcmp(name, "dummy") == 0 || std::strcmp(name, "disk") == 0)) {
        silent_ = true;
        EngineLog::Warning(std::string("Audio driver \"") + name + "\" has no output; sounds play into silence");
    }
}

bool SdlAudioDevice::Open(const std::string& driver, std::string& reason)
{
    // Asked for by name, a driver must win over the environment.
    if (!driver.empty()) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
        driverForced_ = true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    // Noted before the mixer is tried, so the destructor shuts the subsystem down even when the
    // mixer fails to open.
    audioStarted_ = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        reason = Mix_GetError();
        return false;
    }
    mixerOpen_ = true;
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1); // effects never take the music's channel
    ApplyMusicVolume();
    return true;
}

SdlAudioDevice::~SdlAudioDevice()
{
    if (mixerOpen_) {
        // Playback stops before the chunks go, and the chunks go before the mixer closes.
        Mix_HaltChannel(-1);
        for (auto& [id, clip] : clips_) Mix_FreeChunk(clip->chunk);
        clips_.clear();
        Mix_CloseAudio();
    }
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (driverForced_) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

void SdlAudioDevice::LoadClip(const std::string& id, std::vector<int16_t> samples, int sampleRate)
{
    auto clip = std::make_unique<Clip>();
    if (mixerOpen_ && !samples.empty() && sampleRate > 0) {
        SDL_AudioCVT cvt;
        // A failed conversion returns before the map is touched, so an older clip with this id
        // stays in place.
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, sampleRate, format_, static_cast<Uint8>(channels_), frequency_) <
            0) {
            EngineLog::Error("Sound \"" + id + "\" cannot be converted: " + SDL_GetError());
            return;
        }
        cvt.len = static_cast<int>(samples.size() * sizeof(int16_t));
        // SDL converts in place, so the buffer must hold the largest intermediate size, not just
        // the input. 1000 mono samples are 2000 bytes and become 4000 on a 16-bit stereo device of
        // the same rate.
        clip->pcm.resize(static_cast<size_t>(cvt.len) * cvt.len_mult);
        std::memcpy(clip->pcm.data(), samples.data(), static_cast<size_t>(cvt.len));
        cvt.buf = clip->pcm.data();
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
            EngineLog::Error("Sound \"" + id + "\" cannot be converted: " + SDL_GetError());
            return;
        }
        // The final size must be set before the chunk is made: the chunk borrows this memory, and
        // a later resize could move it.
        clip->pcm.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
        clip->chunk = Mix_QuickLoad_RAW(clip->pcm.data(), static_cast<Uint32>(clip->pcm.size()));
    }
    if (auto it = clips_.find(id); it != clips_.end()) {
        if (it->second->chunk) Mix_FreeChunk(it->second->chunk); // stops it where it plays
        if (music_ == id) music_.clear();
    }
    clips_[id] = std::move(clip);
}

const SdlAudioDevice::Clip* SdlAudioDevice::FindClip(const std::string& id)
{
    if (auto it = clips_.find(id); it != clips_.end()) return it->second.get();
    // The insert succeeds only the first time, which limits the warning to one for each missing
    // id.
    if (reportedMissing_.insert(id).second) EngineLog::Warning("Sound \"" + id + "\" is not loaded");
    return nullptr;
}

void SdlAudioDevice::PlayOneShot(const std::string& id, float volume)
{
    const Clip* clip = FindClip(id);
    if (!clip || !clip->chunk) return;
    int channel = Mix_PlayChannel(-1, clip->chunk, 0);
    // The channel is known only once the mixer has picked one; setting the volume on each play
    // also replaces what the channel's last effect left.
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume * soundsVolume_));
}

void SdlAudioDevice::PlayMusic(const std::string& id, bool loop)
{
    const Clip* clip = FindClip(id);
    if (!clip) return;
    // Asking again for the tune that already plays does not restart it.
    if (music_ == id && (!mixerOpen_ || Mix_Playing(kMusicChannel))) return;
    music_ = id;
    if (clip->chunk) Mix_PlayChannel(kMusicChannel, clip->chunk, loop ? -1 : 0);
}

void SdlAudioDevice::StopMusic()
{
    music_.clear();
    if (mixerOpen_) Mix_HaltChannel(kMusicChannel);
}

void SdlAudioDevice::SetChannelVolume(AudioChannel channel, float volume)
{
    volume = std::clamp(volume, 0.f, 1.f);
    if (channel == AudioChannel::Music) {
        musicVolume_ = volume;
        ApplyMusicVolume();
        return;
    }
    // Effects already playing keep their volume; the new one counts from the next PlayOneShot.
    soundsVolume_ = volume;
}

void SdlAudioDevice::ApplyMusicVolume()
{
    if (mixerOpen_) Mix_Volume(kMusicChannel, MixerVolume(musicVolume_));
}

float SdlAudioDevice::ChannelVolume(AudioChannel channel) const
{
    return channel == AudioChannel::Music ? musicVolume_ : soundsVolume_;
}

size_t SdlAudioDevice::ClipBytes(const std::string& id) const
{
    auto it = clips_.find(id);
    return it == clips_.end() ? 0 : it->second->pcm.size();
}
