#pragma once
#include <filesystem>

class AudioController;
class GameObject;

// The game's sounds, made while the loading screen shows: an "AudioController" with the scene settings'
// tuning is made under `parent` (the loader, which lives for the whole game) at once, and every sound
// of <data>/sounds.json is synthesised on a worker thread (once a process: the text does not change
// while the game runs), so the loading screen draws meanwhile. When they are done they are loaded
// into the engine's audio device and the controller gets their catalogue. Sounds that cannot be made
// leave the game silent, with an error in the log; nothing else stops.
class LoadingSounds {
public:
    static AudioController& Build(GameObject& parent, const std::filesystem::path& dataFolder);
    // Finishes what Build started, waiting for the worker if it is not done yet: the main scene starts
    // with every sound in place, however fast the loading went.
    static void AwaitReady();
};
