#pragma once
#include "core/Enums.h"
#include "platform/Component.h"

// On an interface button: a press plays this sound (and, through its volume, a pulse).
// Add it after the Button: AddComponent<AudioHelper>(SoundType::tick, 0.3f).
class AudioHelper : public Component {
public:
    AudioHelper() = default;
    AudioHelper(::SoundType type, float volume) : SoundType(type), SoundVolume(volume) {}

    ::SoundType SoundType = ::SoundType::none;
    float SoundVolume = 0.5f;

protected:
    void Awake() override;
};
