#pragma once
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ScopedStatic.h"
#include "platform/Services.h"
#include "ui/BoardSounds.h"
#include "ui/SoundsDatabase.h"

#include <optional>
#include <string>

// Every sound of the game. Two channels of the audio device, music (one looping track) and sounds
// (one-shots), whose volumes glide towards their targets. A one-shot comes with the haptic pulse its
// caller names; a sound is only a sound (board input follows what covers the board, not what played).
// The registered controller plays the board's sounds (BoardSounds).
class AudioController : public Component {
public:
    static inline RunScoped<Ref<AudioController>> Instance;
    static constexpr const char* kMusicClip = "music/background";

    // Scene settings.
    float musicMaxVolume = 0.5f;
    float soundsMaxVolume = 1.0f;
    float musicVolumeRaisingSpeed = 0.5f; // volume per second; 0 or less jumps at once
    float soundsVolumeRaisingSpeed = 2.0f;
    std::string musicClip = kMusicClip;
    SoundsDatabase soundsDatabase;

    // Targets; also the channel volumes the controller starts with.
    float musicMetaVolume = 0;
    float soundsMetaVolume = 1.0f;

    // The one entry point for sounds. The pulse (none for std::nullopt) plays even when no controller
    // exists or the type has no clip; the clip plays only through the controller's catalogue.
    static void PlayOneShotByTypeUI(SoundType type, float volume, std::optional<HapticType> pulse);

    void StartBackgroundMusic();
    void StopBackgroundMusic();
    void StartSounds();
    void StopSounds();
    bool IsMusicPlaying() const { return musicPlaying_; }
    // A channel whose target is silence goes silent now instead of fading (the settings at start).
    void SilenceMutedChannels();

protected:
    void Awake() override;
    void Update() override;

private:
    void PlayClip(SoundType type, float volume) const;
    static void Fade(AudioChannel channel, float target, float speed, float dt);

    bool musicPlaying_ = false;
    BoardSounds boardSounds_;
};
