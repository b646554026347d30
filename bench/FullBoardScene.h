#pragma once
#include "board/GameManager.h"
#include "board/MobsDatabase.h"
#include "board/UserProgressDatabase.h"
#include "core/RuntimeDB.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/MainSceneReady.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessBackend.h"
#include "rooms/mining/ResourcesDB.h"
#include "scenes/MainScene.h"
#include "scenes/MainSceneContext.h"
#include "scenes/MainSceneSettings.h"
#include "scenes/StartupHarness.h"
#include "scenes/rooms/MainRoomBuilder.h"
#include "services/PrivacyPolicyController.h"
#include "support/TestAssets.h"

#include "ui/MainCameraController.h"
#include "ui/MainUIController.h"
#include <stdexcept>

// The game's own start on the headless clock (loading scene, services, the main scene with every panel
// and all four rooms), for a returning player whose 12 board and 6 spawner cells all hold mobs (or the
// given record); ready, with the camera in `room` and `frames` frames run when the constructor returns.
class FullBoardScene {
public:
    static User FullBoard()
    {
        User user = ReturningPlayer(1e6);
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

    explicit FullBoardScene(const User& user = FullBoard(), RoomType room = RoomType::Main, int frames = 90)
        : engine(*harness_.engine), backend(harness_.clockBackend)
    {
        harness_.StoreRecord(user);
        harness_.Start();
        if (!harness_.StepUntil([] { return MainSceneReady::IsSet(); }))
            throw std::runtime_error("the main scene did not come up");
        settings = MainSceneSettings::Load(TestAssets());
        RuntimeDB::savingAllowed = true;
        if (room != RoomType::Main) {
            harness_.StepUntil(
                [room] { return MainCameraController::Instance && MainCameraController::Instance->MoveTo(room); });
            harness_.StepUntil([] { return MainCameraController::Instance->uiShows; }, 600);
        }
        engine.RunFrames(frames);
    }

    // As on the camera's arrival: the room is the one on screen, with only its own layer open.
    static void ShowRoom(RoomType room)
    {
        MainCameraController::ActiveRoom = room;
        if (auto* ui = Engine::Current().FindObjectOfType<MainUIController>()) {
            ui->DisableCanvases();
            ui->EnableCanvas(room);
        }
    }

    FullBoardScene(const FullBoardScene&) = delete;
    FullBoardScene& operator=(const FullBoardScene&) = delete;

private:
    StartupHarness harness_; // first: the references below are into it

public:
    Engine& engine;
    HeadlessBackend& backend;
    MainSceneSettings settings;
};
