#pragma once
#include "platform/assets/SoundParams.h"
#include "platform/assets/TuneParams.h"

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class SoundBankError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Sound effects by name and the background tune, read from a JSON text:
//
//   { "open":  { "volume": 0.8, "voices": [ { "wave": "triangle", "freq": "C5", "freqEnd": "G5",
//                                             "attack": 0.01, "release": 0.08, "lowpass": 3000 } ] },
//     "music": { "bpm": 76, "volume": 0.6, "beats": 32,
//                "tracks": [ { "wave": "sine", "volume": 0.4, "legato": 0.9, "notes": "C3:4 A2:4" } ] } }
//
// Voice keys are the fields of SoundVoice ("freq" and "freqEnd" take hertz or a note name);
// a track takes the same keys plus "notes" and "legato". Unknown keys and out-of-range values are
// errors, so a typo never turns into a silent sound. Errors name the file and the sound.
class SoundBank {
public:
    std::map<std::string, SoundParams> sounds;
    std::optional<TuneParams> music;

    static SoundBank Load(const std::filesystem::path& file);
    static SoundBank Parse(std::string_view jsonText, const std::string& fileName);
};
