#pragma once
#include "core/Enums.h"
#include "ui/MyAudioClip.h"

#include <string>
#include <vector>

// The clip catalogue of the audio controller.
class SoundsDatabase {
public:
    std::vector<MyAudioClip> Clips;

    // The clip of the first entry of that type, or null.
    const std::string* GetAudioClipByType(SoundType type) const;
    // The clip at that position, or null outside the list.
    const std::string* GetAudioClipByIndex(int index) const;

    // The audio-device id every sound type is loaded under: "sound/<type name>".
    static std::string ClipId(SoundType type);
};
