#pragma once
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Services.h"

#include <optional>

// On an interface button: a press plays this sound and pulse.
// Add it after the Button: AddComponent<AudioHelper>(SoundType::tick, 0.3f, HapticType::LightImpact).
class AudioHelper : public Component {
public:
    AudioHelper() = default;
    AudioHelper(::SoundType type, float volume, std::optional<HapticType> pulse)
        : SoundType(type), SoundVolume(volume), SoundHaptic(pulse)
    {
    }

    ::SoundType SoundType = ::SoundType::none;
    float SoundVolume = 0.5f;
    std::optional<HapticType> SoundHaptic = HapticType::Selection;

protected:
    void Awake() override;
};
