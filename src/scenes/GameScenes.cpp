/*
 * Stores each scene as a function that builds it on demand. The functions hold copies of what they
 * need from the settings, since they may run after Register has returned and the caller's object
 * is gone.
 */
#include "scenes/GameScenes.h"

#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/LoadingScene.h"
#include "scenes/LoadingSounds.h"
#include "scenes/MainScene.h"

void GameScenes::Register(Engine& engine, const GameSceneSettings& settings)
{
    engine.scenes().Register(LoadingScene::kBuildIndex, LoadingScene::kName,
                             [settings] { LoadingScene::Build(settings); });
    engine.scenes().Register(MainScene::kBuildIndex, MainScene::kName, [assets = settings.catalogueFolder] {
        LoadingSounds::AwaitReady(); // in a window long done; a fast headless start may still wait here
        MainScene::Build(assets);
    });
    engine.scenes().LoadScene(LoadingScene::kBuildIndex);
}
