#include "core/LateGameUser.h"
#include "core/RuntimeDB.h"
#include "economy/OfflineClock.h"
#include "economy/OfflineRewardController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PreferenceStore.h"
#include "platform/ScopedStatic.h"
#include "platform/headless/HeadlessBackend.h"

#include <benchmark/benchmark.h>

namespace {
// A late-game player back after an hour, on the in-memory store: the main scene's offline generation
// from reading the exit time to the save of the credit (most of it is that save).
void BM_OfflineRewardOnReturn(benchmark::State& state)
{
    ScopedStatics::ResetAll();
    MemoryPreferenceStore store;
    HeadlessBackend backend;
    Engine engine(backend, EngineServices{&store, nullptr, nullptr});
    RuntimeDB::savingAllowed = true;
    RuntimeDB::localUser = std::make_unique<User>(LateGameUser());
    auto& panel = GameObject::Create("OfflineRewardController").AddComponent<OfflineRewardController>();
    std::string& exit = RuntimeDB::localUser->userProgress.OfflineEarning.lastGameExit;
    const std::string hourAgo = OfflineClock::Text(OfflineClock::Now().seconds - 3600);
    for (auto _ : state) {
        exit = hourAgo;
        panel.Init();
    }
    ScopedStatics::ResetAll();
}
BENCHMARK(BM_OfflineRewardOnReturn)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What a pause or an autosave now adds before its save: reading and writing the exit time.
void BM_RecordExitTime(benchmark::State& state)
{
    ScopedStatics::ResetAll();
    MemoryPreferenceStore store;
    HeadlessBackend backend;
    Engine engine(backend, EngineServices{&store, nullptr, nullptr});
    RuntimeDB::localUser = std::make_unique<User>(LateGameUser());
    for (auto _ : state) OfflineRewardController::RecordExitTime();
    ScopedStatics::ResetAll();
}
BENCHMARK(BM_RecordExitTime)->Unit(benchmark::kNanosecond)->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace
