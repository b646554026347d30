#include "FullBoardScene.h"
#include "board/InputController.h"
#include "core/LateGameUser.h"
#include "platform/ScriptTargets.h"

#include <benchmark/benchmark.h>

namespace {
Vec2 ScreenPointOf(const std::string& cell)
{
    const Vec3 p = Camera::main()->WorldToScreenPoint(ScriptTargets::Resolve(cell)->transform.position());
    return {p.x, p.y};
}

// One frame of the main room with every board and spawner cell occupied and a mob being dragged: the
// pointer moves every frame, so the dragged mob follows it while every mob and spawner flag animates.
void BM_MainRoomFrameWhileDragging(benchmark::State& state)
{
    FullBoardScene scene;
    Engine& engine = scene.engine;
    HeadlessBackend& backend = scene.backend;
    engine.RunFrames(2);

    const Vec2 from = ScreenPointOf("mob:0");
    backend.Press(from);
    engine.RunFrame();
    auto* input = engine.FindObjectOfType<InputController>();
    if (!input || !input->dragInfo.nowDragging) state.SkipWithError("the drag did not start");

    float phase = 0;
    for (auto _ : state) {
        phase = phase > 100 ? 0 : phase + 1;
        backend.Move({from.x + phase, from.y + phase / 2});
        engine.RunFrame();
    }
    state.counters["components"] = static_cast<double>(engine.components().size());
    backend.Release(from);
    engine.RunFrame();
}
BENCHMARK(BM_MainRoomFrameWhileDragging)->Unit(benchmark::kMicrosecond);

// One frame with the camera at rest in each room (main, mining, dungeon, crafting), the board full.
void BM_RoomFrameOnTheFullScene(benchmark::State& state)
{
    const auto room = static_cast<RoomType>(state.range(0));
    FullBoardScene scene(FullBoardScene::FullBoard(), room);
    if (MainCameraController::ActiveRoom != room) state.SkipWithError("the camera did not get there");
    for (auto _ : state) scene.engine.RunFrame();
    state.counters["components"] = static_cast<double>(scene.engine.components().size());
}
BENCHMARK(BM_RoomFrameOnTheFullScene)
    ->ArgName("room")
    ->DenseRange(static_cast<int>(RoomType::Main), static_cast<int>(RoomType::Crafting))
    ->Unit(benchmark::kMicrosecond);

// A frame of a late record after half an hour of the headless clock (nobody playing): long lists of
// tasks, every cell filled, boosts running.
void BM_LateGameFrameAfterHalfAnHour(benchmark::State& state)
{
    FullBoardScene scene(LateGameUser(), RoomType::Main, 30 * 60 * 60);
    for (auto _ : state) scene.engine.RunFrame();
    state.counters["components"] = static_cast<double>(scene.engine.components().size());
}
BENCHMARK(BM_LateGameFrameAfterHalfAnHour)->Unit(benchmark::kMicrosecond);
} // namespace
