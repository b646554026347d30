#include "app/TargetList.h"
#include "platform/ui/Button.h"
#include "scenes/StartupHarness.h"

#include <benchmark/benchmark.h>

namespace {
// The runner's "targets" on the real main scene of a new game: the room as it opens, or with the
// upgrades panel and its rows over it (the longest list of buttons the game has today).
void BM_TargetsOnTheMainScene(benchmark::State& state)
{
    StartupHarness h;
    h.Start();
    if (!h.StepUntil([] { return MainSceneReady::IsSet(); })) return state.SkipWithError("no main scene");
    h.Step(120);
    if (state.range(0) == 1) {
        GameObject* opener = h.engine->FindObjectByName("UpgradesButton");
        if (!opener || !opener->GetComponent<Button>()->Click()) return state.SkipWithError("no upgrades panel");
        h.Step(30);
    }
    size_t listed = 0;
    for (auto _ : state) {
        auto targets = TargetList::Current(*h.engine);
        listed = targets.size();
        benchmark::DoNotOptimize(targets);
    }
    state.counters["targets"] = static_cast<double>(listed);
    state.counters["buttons"] = static_cast<double>(h.engine->FindObjectsOfType<Button>(true).size());
}
BENCHMARK(BM_TargetsOnTheMainScene)->Arg(0)->Arg(1)->ArgNames({"panel"})->Unit(benchmark::kMicrosecond);
} // namespace
