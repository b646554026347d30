#pragma once
#include "board/GameManager.h"
#include "board/MobsDatabase.h"
#include "core/RuntimeDB.h"
#include "economy/UserProgressDatabase.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessBackend.h"
#include "rooms/mining/ResourcesDB.h"
#include "scenes/GameStatics.h"
#include "scenes/MainScene.h"
#include "scenes/MainSceneContext.h"
#include "scenes/MainSceneSettings.h"
#include "scenes/rooms/MainRoomBuilder.h"
#include "services/PrivacyPolicyController.h"
#include "support/TestAssets.h"
#include "ui/MainCameraController.h"
#include "ui/MainUIController.h"

// The composed main scene on the headless clock for a player whose 12 board and 6 spawner cells all
// hold mobs (or the given record); built, started, and with the spawner mobs arrived when the constructor
// returns.
class FullBoardScene {
public:
    static User FullBoard()
    {
        User user;
        user.userProgress.TutorialProgress.mainTutorialComplete = true;
        user.userProgress.TutorialProgress.newTutorialComplete = true;
        const char* kinds[] = {"SlimeFirst", "SlimeSecond", "SlimeThird", "SlimeFourth", "SlimeFifth", "SlimeLast"};
        for (int i = 0; i < MainRoomBuilder::kBoardSlots; ++i) {
            user.userProgress.MobCells.emplace_back(i);
            user.userProgress.MobCells.back().Mob = MobReference(kinds[i % 6]);
        }
        for (int i = 0; i < MainRoomBuilder::kSpawnerSlots; ++i) {
            user.userProgress.SpawnerCells.emplace_back(i);
            user.userProgress.SpawnerCells.back().Mob = MobReference(kinds[i]);
        }
        return user;
    }

    // `room`: where the camera stands while the scene is built; `frames`: how long it runs before the
    // constructor returns.
    explicit FullBoardScene(User user = FullBoard(), RoomType room = RoomType::Main, int frames = 90)
        : engine(backend, EngineServices{&prefs, nullptr, nullptr})
    {
        const auto data = TestAssets();
        prefs.SetString(PrivacyPolicyController::kPrefsKey, "TRUE"); // a returning player: no notice
        RuntimeDB::localUser = std::make_unique<User>(std::move(user));
        RuntimeDB::canDebug = true;
        MobsDatabase::SetInstance(MobsDatabase::LoadFromFile((data / "mobs.json").string()));
        ResourcesDB::SetInstance(ResourcesDB::LoadFromFile((data / "resources.json").string()));
        UserProgressDatabase::SetInstance(UserProgressDatabase::LoadFromFile((data / "user_progress.json").string()));
        settings = MainSceneSettings::Load(data);
        engine.scenes().Register(1, "Main", [this, data, room] {
            auto& camera = GameObject::Create("Main Camera");
            camera.transform.localPosition = {room == RoomType::Main ? 0 : settings.RoomX(room), 0, -10};
            camera.AddComponent<Camera>();
            MainSceneContext scene;
            scene.settings = settings;
            scene.assets = data;
            scene.camera = &camera;
            MainScene::Compose(scene);
        });
        engine.scenes().LoadScene(1);
        engine.RunFrames(frames);
    }

    // As on the camera's arrival: the room is the one on screen, with only its own layer open.
    static void ShowRoom(RoomType room)
    {
        MainCameraController::ActiveRoom = room;
        if (MainUIController* ui = GameManager::Instance ? GameManager::Instance->GetUIController() : nullptr) {
            ui->DisableCanvases();
            ui->EnableCanvas(room);
        }
    }

    ~FullBoardScene() { GameStatics::Reset(); }
    FullBoardScene(const FullBoardScene&) = delete;
    FullBoardScene& operator=(const FullBoardScene&) = delete;

    MemoryPreferenceStore prefs;
    HeadlessBackend backend;
    Engine engine;
    MainSceneSettings settings;
};
