#include "platform/SqlitePreferenceStore.h"

#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {
// The player record is saved after every change, so this is the price of one tap (to the main thread:
// the disk is written behind it).
void BM_SqliteStoreWrite20KB(benchmark::State& state)
{
    TempFolder folder;
    SqlitePreferenceStore store(folder.Path());
    std::string value(20 * 1024, 'x');
    std::size_t n = 0;
    for (auto _ : state) {
        value[n++ % value.size()] ^= 1; // a different text each time, as a real save is
        store.SetString("USER", value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(value.size()));
}
BENCHMARK(BM_SqliteStoreWrite20KB);

// A save writes the record and then the time of saving beside it.
void BM_SqliteStoreWrite20KBAndSaveTime(benchmark::State& state)
{
    TempFolder folder;
    SqlitePreferenceStore store(folder.Path());
    std::string value(20 * 1024, 'x');
    std::size_t n = 0;
    for (auto _ : state) {
        value[n++ % value.size()] ^= 1;
        store.SetString("USER", value);
        store.SetString("USER.savedAt", "2024-03-09 17:05:42");
    }
}
BENCHMARK(BM_SqliteStoreWrite20KBAndSaveTime);

void BM_SqliteStoreRead20KB(benchmark::State& state)
{
    TempFolder folder;
    SqlitePreferenceStore store(folder.Path());
    store.SetString("USER", std::string(20 * 1024, 'x'));
    store.Flush(); // from the file, not from the changes still waiting
    for (auto _ : state) benchmark::DoNotOptimize(store.GetString("USER"));
}
BENCHMARK(BM_SqliteStoreRead20KB);
} // namespace
