#pragma once
#include <filesystem>
#include <string>

#include "scenes/GameSceneSettings.h"

class Engine;

// The one place that says which scenes the app runs: registers them and loads the first. Until the
// game's own scenes exist this is the demo scene; the game's registration replaces it here.
// `dataFolder` is the prepared folder of the save, cloud copies and analytics log.
// `assets` is the game's data folder; `timeHost` is asked for the network time at start (empty:
// nothing is asked).
void RegisterScenes(Engine& engine, const std::filesystem::path& dataFolder, const std::filesystem::path& assets,
                    bool demo = false, const std::string& timeHost = {},
                    const GameSceneSettings::StandIns& standIns = {});
