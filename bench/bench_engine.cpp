#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/headless/HeadlessBackend.h"

#include <benchmark/benchmark.h>

namespace {
struct Ticker : Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

Task Loop(int& counter)
{
    for (;;) {
        co_await WaitSeconds(0.05);
        ++counter;
    }
}

// One frame of the main loop with 1,000 updating components and 1,000 live timed tasks.
void BM_FrameWithThousandTasksAndComponents(benchmark::State& state)
{
    MemoryPreferenceStore prefs;
    HeadlessBackend backend;
    Engine engine(backend, EngineServices{&prefs, nullptr, nullptr});
    int counter = 0;
    for (int i = 0; i < 1000; ++i) {
        auto& o = GameObject::Create("o" + std::to_string(i));
        auto& t = o.AddComponent<Ticker>();
        t.StartTask(Loop(counter));
    }
    engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
    benchmark::DoNotOptimize(counter);
    state.counters["tasks"] = static_cast<double>(engine.tasks().Count());
}
BENCHMARK(BM_FrameWithThousandTasksAndComponents)->Unit(benchmark::kMicrosecond);
} // namespace

namespace {
// One frame with a subtree of 500 updating components under one parent, shown or hidden, next to
// nothing else: the price of keeping a closed panel or an off-screen room in the scene.
void BM_FrameWithSubtreeOf500(benchmark::State& state)
{
    MemoryPreferenceStore prefs;
    HeadlessBackend backend;
    Engine engine(backend, EngineServices{&prefs, nullptr, nullptr});
    const int components = static_cast<int>(state.range(0));
    auto& root = GameObject::Create("Panel");
    for (int i = 0; i < components; ++i) GameObject::Create("Item", &root).AddComponent<Ticker>();
    root.SetActive(state.range(1) != 0);
    engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
}
BENCHMARK(BM_FrameWithSubtreeOf500)
    ->ArgNames({"components", "shown"})
    ->Args({0, 1})
    ->Args({500, 1})
    ->Args({500, 0})
    ->Unit(benchmark::kMicrosecond);
} // namespace
