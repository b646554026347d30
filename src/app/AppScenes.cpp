#include "app/AppScenes.h"

#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "scenes/DemoScene.h"

void RegisterScenes(Engine& engine, const std::filesystem::path& /*dataFolder*/)
{
    engine.scenes().Register(DemoScene::kBuildIndex, DemoScene::kName, &DemoScene::Build);
    engine.scenes().LoadScene(DemoScene::kBuildIndex);
}
