#include "app/AppSprites.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/ScopedStatic.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/art/RoomLooks.h"
#include "scenes/templates/RoomBackdropTemplate.h"
#include "support/TestAssets.h"

#include <benchmark/benchmark.h>

namespace {
// A software frame of the main room's backdrop alone (blocks, ores and drifting clouds) in a phone
// window, with the still blocks kept in a layer texture (1) or drawn one by one (0).
void BM_SoftwareFrameOfTheMainRoomBackdrop(benchmark::State& state)
{
    LogCapture quiet;
    auto backend = SdlBackend::CreateOffscreen(540, 960);
    RegisterSprites(*backend, TestAssets());
    backend->SetWorldLayerCache(state.range(0) != 0);
    MemoryPreferenceStore prefs;
    {
        Engine engine(*backend, EngineServices{&prefs, nullptr, nullptr});
        auto& camera = GameObject::Create("Main Camera");
        camera.transform.localPosition = {0, 0, -10};
        camera.AddComponent<Camera>();
        GameObject& room = GameObject::Create("Room:Main");
        RoomBackdropTemplate::Build(room, RoomLooks::Load(TestAssets()).at(RoomType::Main), 6, 0);
        engine.RunFrames(3);
        for (auto _ : state) engine.RunFrame();
        state.counters["draw_ms"] = backend->AverageFrameTimings().drawMs;
        state.counters["layer_textures"] = static_cast<double>(backend->CachedWorldLayers());
    }
    ScopedStatics::ResetAll();
}
BENCHMARK(BM_SoftwareFrameOfTheMainRoomBackdrop)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
} // namespace
