#include "FullBoardScene.h"
#include "board/InputController.h"
#include "platform/ScriptTargets.h"

#include "bench_scene_content.h"

#include <benchmark/benchmark.h>

namespace {
Vec2 ScreenPointOf(const std::string& cell)
{
    const Vec3 p = Camera::main()->WorldToScreenPoint(ScriptTargets::Resolve(cell)->transform.position());
    return {p.x, p.y};
}

// One frame of the main room with every board and spawner cell occupied and a mob being dragged: the
// pointer moves every frame, so the dragged mob follows it while every mob and spawner flag animates.
// The argument adds that many stand-in rooms of content beyond the composed scene (1: none), to see
// what rooms still to come would cost.
void BM_MainRoomFrameWhileDragging(benchmark::State& state)
{
    FullBoardScene scene;
    Engine& engine = scene.engine;
    HeadlessBackend& backend = scene.backend;
    for (int room = 1; room < state.range(0); ++room) BuildRoomContent(room);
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
BENCHMARK(BM_MainRoomFrameWhileDragging)->ArgName("rooms")->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
} // namespace
