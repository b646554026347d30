#include "FullBoardScene.h"
#include "board/GameManager.h"
#include "board/MobsDatabase.h"
#include "board/UserProgressDatabase.h"
#include "core/RuntimeDB.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessBackend.h"
#include "rooms/dungeon/DungeonRoomController.h"
#include "rooms/dungeon/FightMobController.h"
#include "rooms/dungeon/MobTakenDamageController.h"
#include "scenes/MainScene.h"
#include "scenes/MainSceneContext.h"
#include "scenes/MainSceneSettings.h"
#include "scenes/rooms/DungeonRoomBuilder.h"
#include "support/TestAssets.h"
#include "ui/MainCameraController.h"
#include "ui/MainUIController.h"

#include <benchmark/benchmark.h>

namespace {
// Four Zombies on the fighting cells, against a boss that never falls.
User DungeonFight()
{
    User user;
    UserProgress& p = user.userProgress;
    p.TutorialProgress.mainTutorialComplete = true;
    p.TutorialProgress.newTutorialComplete = true;
    p.CurrentMob = MobReference("SlimeLast");
    p.DungeonProgress.Mob = MobReference("ZombieFirst");
    p.DungeonProgress.mobHealth = 1e9;
    const char* fighters[] = {"ZombieFirst", "ZombieSecond", "SlimeLast", "ZombieThird"};
    for (int i = 0; i < DungeonRoomBuilder::kFightingSlots; ++i) {
        p.FightCells.emplace_back(i);
        p.FightCells.back().Mob = MobReference(fighters[i]);
    }
    return user;
}

// One frame of the dungeon on screen: four mobs stepping and striking, the boss shaking, its bar and
// labels rising; the rest of the main scene runs as always.
void BM_DungeonFrameWhileFighting(benchmark::State& state)
{
    FullBoardScene scene(DungeonFight(), RoomType::Dungeon, 10);
    Engine& engine = scene.engine;
    FullBoardScene::ShowRoom(RoomType::Dungeon);
    engine.RunFrames(240); // every cell has started and struck
    if (!DungeonRoomController::Instance || !(RuntimeDB::localUser->userProgress.DungeonProgress.mobHealth < 1e9))
        state.SkipWithError("the fighting cells did not strike");

    int64_t rising = 0, frames = 0;
    for (auto _ : state) {
        engine.RunFrame();
        ++frames;
        for (const auto& label : DungeonRoomController::Instance->fightMobController->mobTakenDamageController)
            if (!label->isFree) ++rising;
    }
    state.counters["labels rising"] = frames ? static_cast<double>(rising) / static_cast<double>(frames) : 0;
    state.counters["components"] = static_cast<double>(engine.components().size());
}
BENCHMARK(BM_DungeonFrameWhileFighting)->Unit(benchmark::kMicrosecond);
} // namespace
