#include "FullBoardScene.h"
#include "tutorial/TutorialManager.h"

#include <benchmark/benchmark.h>

namespace {
// One frame of a new player's main scene with the tutorial's first panel up: its arrow following the
// new-mob pop-up's OK, the pop-up open over the board, the step panels waiting hidden.
void BM_FrameWithTheTutorialsFirstStep(benchmark::State& state)
{
    FullBoardScene scene(User{});
    if (!TutorialManager::Instance) {
        state.SkipWithError("no tutorial");
        return;
    }
    for (auto _ : state) scene.engine.RunFrame();
    state.counters["components"] = static_cast<double>(scene.engine.components().size());
}
BENCHMARK(BM_FrameWithTheTutorialsFirstStep)->Unit(benchmark::kMicrosecond);

// The same new player's frame once the tutorial is over (its objects gone), for comparison.
void BM_FrameOfANewBoardPastTheTutorial(benchmark::State& state)
{
    User user;
    user.userProgress.TutorialProgress.SetComplete();
    FullBoardScene scene(std::move(user));
    for (auto _ : state) scene.engine.RunFrame();
    state.counters["components"] = static_cast<double>(scene.engine.components().size());
}
BENCHMARK(BM_FrameOfANewBoardPastTheTutorial)->Unit(benchmark::kMicrosecond);
} // namespace
