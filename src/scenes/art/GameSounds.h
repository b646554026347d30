#pragma once
#include "core/Enums.h"

#include <cstdint>
#include <map>
#include <vector>

// Every sound of the game as mono 16-bit samples, ready for the audio backend.
struct GameSounds {
    int sampleRate = 0;
    std::map<SoundType, std::vector<int16_t>> clips; // every type but none
    std::vector<int16_t> music;                      // one seamless loop
};
