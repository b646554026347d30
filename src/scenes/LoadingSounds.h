#pragma once
#include <filesystem>

class AudioController;
class GameObject;

// The game's sounds, made while the loading screen shows: every sound of <data>/sounds.json is
// synthesised (once a process: the text does not change while the game runs), loaded into the engine's
// audio device, and an "AudioController" with the clip catalogue and the scene settings' tuning is made
// under `parent` (the loader, which lives for the whole game). Sounds that cannot be made leave the
// game silent, with an error in the log; nothing else stops.
class LoadingSounds {
public:
    static AudioController& Build(GameObject& parent, const std::filesystem::path& dataFolder);
};
