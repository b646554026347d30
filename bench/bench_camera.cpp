#include "FullBoardScene.h"
#include "ui/MainCameraController.h"

#include <benchmark/benchmark.h>

namespace {
// One frame of the composed main scene with a full board while the camera glides: every 40 frames it is
// sent to the other end of the row of rooms (main room and crafting room), so nearly every frame moves
// the camera, blends the sky and, on arrival, opens a room layer.
void BM_CameraGlideFrameWithAFullBoard(benchmark::State& state)
{
    FullBoardScene scene;
    MainCameraController* camera = MainCameraController::Instance.get();
    if (!camera) {
        state.SkipWithError("no camera controller");
        return;
    }
    int frame = 0;
    bool far = false;
    for (auto _ : state) {
        if (frame++ % 40 == 0) {
            far = !far;
            camera->MoveTo(far ? RoomType::Crafting : RoomType::Main);
        }
        scene.engine.RunFrame();
    }
    state.counters["components"] = static_cast<double>(scene.engine.components().size());
}
BENCHMARK(BM_CameraGlideFrameWithAFullBoard)->Unit(benchmark::kMicrosecond);
} // namespace
