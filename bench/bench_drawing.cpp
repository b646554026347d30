#include "FullBoardScene.h"
#include "app/AppSprites.h"
#include "app/ScriptedInputBackend.h"
#include "platform/Log.h"
#include "platform/ScopedStatic.h"
#include "platform/sdl/SdlBackend.h"

#include <benchmark/benchmark.h>

namespace {
// The offscreen software screen: every frame whole (range 0), or only frames whose picture changed (1).
std::unique_ptr<SdlBackend> Screen(const benchmark::State& state)
{
    SdlBackendOptions options;
    options.drawOnlyChanges = state.range(0) != 0;
    return SdlBackend::CreateOffscreen(540, 960, options);
}

// Starts the game on the screen from the record and lets it settle for two seconds.
bool StartOn(SdlBackend& screen, ScriptedInputBackend& pointer, StartupHarness& game, const User& record,
             benchmark::State& state)
{
    ScopedStatics::ResetAll();
    RegisterSprites(screen, TestAssets());
    game.engine.reset();
    game.engine = std::make_unique<Engine>(pointer, EngineServices{&game.store, nullptr, nullptr});
    game.StoreRecord(record);
    game.Start();
    if (!game.StepUntil([] { return MainSceneReady::IsSet(); })) {
        state.SkipWithError("the main scene did not come up");
        return false;
    }
    game.Step(120);
    return true;
}

// A software frame of the full main room (12 board and 6 spawner mobs, their sparkles and coin flags,
// the clouds, the interface) as the offscreen backend draws it: every frame whole (0), or only
// frames whose picture changed (1), which the software renderer then draws whole. "undrawn" is the
// share of frames that changed nothing on screen; what remains of a frame then is the game's logic
// and working out what the frame would show.
void BM_SoftwareFrameOfTheFullMainRoom(benchmark::State& state)
{
    LogCapture quiet;
    std::unique_ptr<SdlBackend> screen = Screen(state);
    ScriptedInputBackend pointer(*screen);
    {
        StartupHarness game;
        if (!StartOn(*screen, pointer, game, FullBoardScene::FullBoard(), state)) return;
        const uint64_t drawn0 = screen->DrawnFrames(), undrawn0 = screen->UnchangedFrames();
        for (auto _ : state) game.engine->RunFrame();
        const auto drawn = static_cast<double>(screen->DrawnFrames() - drawn0);
        const auto undrawn = static_cast<double>(screen->UnchangedFrames() - undrawn0);
        state.counters["undrawn"] = undrawn / std::max(1.0, drawn + undrawn);
    }
    ScopedStatics::ResetAll();
}
BENCHMARK(BM_SoftwareFrameOfTheFullMainRoom)->ArgName("only_changes")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A still picture: the frame's logic and the check that nothing on screen changed, against drawing it.
void BM_StillPictureOfTheNewGame(benchmark::State& state)
{
    LogCapture quiet;
    std::unique_ptr<SdlBackend> screen = Screen(state);
    ScriptedInputBackend pointer(*screen);
    {
        StartupHarness game;
        if (!StartOn(*screen, pointer, game, ReturningPlayer(300), state)) return;
        const uint64_t undrawn0 = screen->UnchangedFrames();
        uint64_t frames = 0;
        for (auto _ : state) {
            game.engine->RunFrame();
            ++frames;
        }
        state.counters["undrawn"] = static_cast<double>(screen->UnchangedFrames() - undrawn0) /
                                    std::max<double>(1, static_cast<double>(frames));
    }
    ScopedStatics::ResetAll();
}
BENCHMARK(BM_StillPictureOfTheNewGame)->ArgName("only_changes")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
} // namespace
