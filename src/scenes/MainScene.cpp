#include "scenes/MainScene.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/MainInterfaceBuilder.h"
#include "scenes/MainRoomBuilder.h"
#include "scenes/MainSceneReadySignal.h"
#include "scenes/MainSceneSettings.h"
#include "scenes/templates/CloudChoicePopupTemplate.h"
#include "scenes/templates/LocalizationServiceTemplate.h"

void MainScene::Build()
{
    const auto data = GameSceneSettings::DefaultCatalogueFolder();
    // Labels take their texts when they wake, so the texts come first.
    LocalizationServiceTemplate::Build(nullptr, data);

    auto& camera = GameObject::Create("Main Camera");
    camera.transform.localPosition = {0, 0, -10};
    camera.AddComponent<Camera>().background = Color::Rgb(150, 200, 240);
    const MainRoomBuilder::Parts room = MainRoomBuilder::Build(camera, MainSceneSettings::Load(data));

    // After the game manager, which starts first and replaces the listeners of the level change.
    MainInterfaceBuilder::MenuPlaces places;
    places.controller = room.ui;
    places.incomeInfoAnchor = room.incomeInfoAnchor;
    places.userInfoAnchor = room.userInfoAnchor;
    places.upgradesButton = room.upgradesButton;
    if (RoomCanvasController* main = room.layers[static_cast<size_t>(RoomType::Main)])
        places.settingsButton = MainInterfaceBuilder::FindControl(*main, MainInterfaceBuilder::kSettingsButtonName);
    MainInterfaceBuilder::BuildMenus(places);
    CloudChoicePopupTemplate::Build(nullptr);

    // Created last, so that it starts after everything the scene holds.
    GameObject::Create(kRootName).AddComponent<MainSceneReadySignal>();
}
