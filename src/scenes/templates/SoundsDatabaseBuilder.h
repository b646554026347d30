#pragma once
#include "ui/SoundsDatabase.h"

class IAudioDevice;
struct GameSounds;

// Loads every synthesised sound into the audio device once, each under SoundsDatabase::ClipId of its
// type and the tune under AudioController::kMusicClip, and returns the catalogue that names them.
class SoundsDatabaseBuilder {
public:
    static SoundsDatabase Register(IAudioDevice& device, const GameSounds& sounds);
};
