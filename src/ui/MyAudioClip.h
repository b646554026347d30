#pragma once
#include "core/Enums.h"

#include <string>

// One catalogue entry: the id under which the clip was loaded into the audio device, and its sound type.
struct MyAudioClip {
    std::string clip;
    SoundType type = SoundType::none;
};
