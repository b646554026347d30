#pragma once

class Engine;
struct GameSceneSettings;

// Registers the loading scene (build index 0) and the main scene (1) and loads the loading scene.
class GameScenes {
public:
    static void Register(Engine& engine, const GameSceneSettings& settings);
};
