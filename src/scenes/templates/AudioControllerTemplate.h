/*
 * Declares the builder of the audio object and the volume limits and fade speeds that a caller may
 * override.
 */
#pragma once
#include "ui/SoundsDatabase.h"

class AudioController;
class GameObject;

// The scene's "AudioController" object with its clip catalogue and tuning.
class AudioControllerTemplate {
public:
    static constexpr const char* kName = "AudioController";

    struct Tuning {
        float musicMaxVolume = 0.5f;
        float soundsMaxVolume = 1.0f;
        float musicVolumeRaisingSpeed = 0.5f;
        float soundsVolumeRaisingSpeed = 2.0f;
    };

    static AudioController& Build(GameObject* parent, SoundsDatabase database, const Tuning& tuning);
    // The defaults of Tuning are applied in this body because a default argument could not use
    // them before the enclosing class is complete.
    static AudioController& Build(GameObject* parent, SoundsDatabase database) { return Build(parent, database, {}); }
};
