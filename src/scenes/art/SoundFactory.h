#pragma once
#include "platform/assets/SoundBank.h"
#include "scenes/art/GameSounds.h"

#include <filesystem>
#include <string>

// Synthesises the game's sounds from <data>/sounds.json, whose keys are the SoundType names
// ("open", "close", ...) and "music". Every type but none must be there and nothing else may be;
// faults throw SoundBankError naming the file.
class SoundFactory {
public:
    static constexpr int kDefaultSampleRate = 44100;

    static GameSounds BuildAll(const std::filesystem::path& dataDir, int sampleRate = kDefaultSampleRate);
    static GameSounds Build(const SoundBank& bank, int sampleRate, const std::string& fileName);
};
