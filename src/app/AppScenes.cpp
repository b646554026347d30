/*
 * Chooses between the demo scene and the game's own scenes, and fills in the game's settings
 * before registering them.
 */
#include "app/AppScenes.h"

#include "core/SaveTransfer.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/SceneManager.h"
#include "scenes/DemoScene.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/GameScenes.h"

void RegisterScenes(Engine& engine, const std::filesystem::path& dataFolder, const std::filesystem::path& assets,
                    bool demo, const std::string& timeHost, const GameSceneSettings::StandIns& standIns)
{
    // The demo returns early, so the export folder, the settings and the network client are left
    // untouched.
    if (demo) {
        engine.scenes().Register(DemoScene::kBuildIndex, DemoScene::kName, &DemoScene::Build);
        engine.scenes().LoadScene(DemoScene::kBuildIndex);
        return;
    }
    SaveTransfer::exportFolder = SaveTransfer::ExportFolder(dataFolder);
    GameSceneSettings settings = GameSceneSettings::ForDataFolder(dataFolder, standIns);
    settings.catalogueFolder = assets;
    settings.timeHost = timeHost;
    // A client is made only when there is a host to ask; otherwise settings.http keeps its
    // default.
    if (!timeHost.empty()) settings.http = MakeNetworkHttpClient();
    GameScenes::Register(engine, settings);
}
