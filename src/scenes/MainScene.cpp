#include "scenes/MainScene.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/MainRoomBuilder.h"
#include "scenes/MainSceneReadySignal.h"
#include "scenes/MainSceneSettings.h"

void MainScene::Build()
{
    auto& camera = GameObject::Create("Main Camera");
    camera.transform.localPosition = {0, 0, -10};
    camera.AddComponent<Camera>().background = Color::Rgb(150, 200, 240);
    MainRoomBuilder::Build(camera, MainSceneSettings::Load(GameSceneSettings::DefaultCatalogueFolder()));

    // Created last, so that it starts after everything the scene holds.
    GameObject::Create(kRootName).AddComponent<MainSceneReadySignal>();
}
