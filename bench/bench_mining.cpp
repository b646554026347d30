#include "FullBoardScene.h"
#include "board/CellController.h"
#include "board/GameManager.h"
#include "board/MobsDatabase.h"
#include "board/UserProgressDatabase.h"
#include "core/RuntimeDB.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessBackend.h"
#include "rooms/mining/MiningCellController.h"
#include "rooms/mining/MiningCellsController.h"
#include "rooms/mining/ResourcesDB.h"
#include "scenes/MainScene.h"
#include "scenes/MainSceneContext.h"
#include "scenes/MainSceneSettings.h"
#include "scenes/rooms/MiningRoomBuilder.h"
#include "support/TestAssets.h"
#include "ui/MainCameraController.h"
#include "ui/MainUIController.h"

#include <benchmark/benchmark.h>

namespace {
// A player whose every mining cell holds a mob mining a resource of its own (or, for the baseline, idle
// with nothing chosen).
User MiningRoom(bool working)
{
    User user;
    user.userProgress.TutorialProgress.mainTutorialComplete = true;
    user.userProgress.TutorialProgress.newTutorialComplete = true;
    user.userProgress.Level.userLevel = 10;
    const char* kinds[] = {"SlimeLast", "ZombieThird", "ZombieFirst", "SlimeFifth"};
    const ResourceType mined[] = {ResourceType::Bonemeal, ResourceType::DrySlime, ResourceType::Coal,
                                  ResourceType::LapisCrumbles};
    for (int i = 0; i < MiningRoomBuilder::kMiningSlots; ++i) {
        MiningCell& cell = user.userProgress.MiningCells.emplace_back(i);
        cell.Mob = MobReference(kinds[i]);
        cell.resourceType = working ? mined[i] : ResourceType::None;
    }
    for (Resource& resource : user.userProgress.MiningInfo.Resources) resource.isUnlocked = true;
    return user;
}

// One frame of the whole main scene with the mining room on screen and every mining cell working: the
// cycles run, the blocks shake and pop, the "+N" labels rise and the sixteen counters follow the wallet.
// The boost halves every wait, so deposits and labels come twice as often as they normally would.
// Argument 0 is the same room with every cell idle: the difference is what mining costs a frame.
void BM_MiningRoomFrameEveryCellWorking(benchmark::State& state)
{
    const bool working = state.range(0) != 0;
    User user = MiningRoom(working);
    user.userProgress.UserBuffs.ActivateMiningSpeedMultiplierBuff();
    FullBoardScene scene(std::move(user), RoomType::Mining, 10);
    Engine& engine = scene.engine;
    FullBoardScene::ShowRoom(RoomType::Mining);
    engine.RunFrames(300); // a few cycles in: labels rising, counters changing
    int mining = 0;
    if (auto* room = engine.FindObjectOfType<MiningCellsController>())
        for (const auto& cell : room->Cells)
            if (cell && cell->GetComponent<MiningCellController>()->IsMining()) ++mining;
    if (mining != (working ? MiningRoomBuilder::kMiningSlots : 0)) state.SkipWithError("the cells are not as asked");

    for (auto _ : state) engine.RunFrame();
    state.counters["components"] = static_cast<double>(engine.components().size());
    state.counters["coal"] = RuntimeDB::localUser->miningCurrency.Coal.Value();
}
BENCHMARK(BM_MiningRoomFrameEveryCellWorking)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
} // namespace
