#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessBackend.h"

#include <benchmark/benchmark.h>

#include <memory>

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

namespace {
struct Row : Component {
    int hooks = 0;
    void OnDisable() override { ++hooks; }
    void OnDestroy() override { ++hooks; }
};

// `count` objects shaped as the longest lists the game shows: rows of four objects (a row and three
// parts) under one list, every object with a component.
void BuildList(int count)
{
    auto& list = GameObject::Create("List");
    list.AddComponent<Row>();
    for (int made = 1; made < count; made += 4) {
        auto& row = GameObject::Create("Row", &list);
        row.AddComponent<Row>();
        for (int part = 0; part < 3 && made + 1 + part < count; ++part)
            GameObject::Create("Part", &row).AddComponent<Row>();
    }
}

// Teardown of a scene of that many objects: at a change of scene (0) and at the exit (1).
void BM_DestroyScene(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const bool atExit = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        MemoryPreferenceStore prefs;
        HeadlessBackend backend;
        auto engine = std::make_unique<Engine>(backend, EngineServices{&prefs, nullptr, nullptr});
        engine->scenes().Register(1, "Big", [count] { BuildList(count); });
        engine->scenes().Register(2, "Empty", [] {});
        engine->scenes().LoadScene(1);
        engine->RunFrame();
        if (engine->objects().size() != static_cast<size_t>(count)) state.SkipWithError("the scene was not built");
        state.ResumeTiming();
        if (atExit) {
            engine.reset();
        } else {
            engine->scenes().LoadScene(2);
            engine->RunFrame();
        }
        state.PauseTiming();
        if (engine && !engine->objects().empty()) state.SkipWithError("the scene was not torn down");
        engine.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_DestroyScene)
    ->ArgNames({"objects", "exit"})
    ->ArgsProduct({{1000, 10000, 100000}, {0}})
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyScene)
    ->ArgNames({"objects", "exit"})
    ->ArgsProduct({{1000, 10000, 100000}, {1}})
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
} // namespace
