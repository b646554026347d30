#include "platform/PreferenceWriter.h"
#include "platform/SqlitePreferenceStore.h"

#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {
constexpr int kSaves = 5000;

// A long session's saves of a late-game record: the slowest ones are what the player sees as a
// dropped frame, so the counters are the tail of the distribution, in microseconds.
void SaveTail(benchmark::State& state, bool waitForDisk)
{
    std::vector<double> micros;
    micros.reserve(kSaves);
    int commits = 0;
    for (auto _ : state) {
        TempFolder folder;
        SqlitePreferenceStore store(folder.Path());
        std::string value(45 * 1024, 'x');
        micros.clear();
        for (int i = 0; i < kSaves; ++i) {
            // A real save changes numbers, and so the text's length: the whole record is written again.
            value.resize(45 * 1024 + static_cast<size_t>(i % 5));
            value[static_cast<size_t>(i * 7919) % value.size()] ^= 1;
            const auto start = std::chrono::steady_clock::now();
            store.SetString("USER", value);
            if (waitForDisk) store.Flush();
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            // The game saves at most once a frame; this is eight times as often.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        store.Flush();
        commits = store.Writer().Commits();
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&micros](double q) {
        return micros[std::min(micros.size() - 1, static_cast<size_t>(q * micros.size()))];
    };
    state.counters["p50_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["p99.9_us"] = at(0.999);
    state.counters["max_us"] = micros.back();
    state.counters["commits"] = commits;
}

// What the main thread waits for a save.
void BM_SqliteStoreSaveTail45KB(benchmark::State& state)
{
    SaveTail(state, false);
}
BENCHMARK(BM_SqliteStoreSaveTail45KB)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

// Until the save is on disk (in the log): the writer's side, as a pause or the exit waits for it.
void BM_SqliteStoreDurableSaveTail45KB(benchmark::State& state)
{
    SaveTail(state, true);
}
BENCHMARK(BM_SqliteStoreDurableSaveTail45KB)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
} // namespace
