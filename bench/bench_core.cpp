#include "core/FixedLocalTime.h"
#include "core/LargeNumber.h"
#include "core/LateGameUser.h"
#include "core/UserJson.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

// GCC sees the replaced delete's free() inlined next to a new-expression and takes it for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Counts every allocation of the benchmark program, so a benchmark can report how many one call makes.
// This replaces the global operator new for the whole blockmerge_bench binary.
namespace {
std::atomic<uint64_t> g_allocations{0};
}

void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

// The autosave of a late-game player: the whole record to its JSON text.
void BM_UserJsonWrite(benchmark::State& state)
{
    FixedLocalTime clock;
    const User user = LateGameUser();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = UserJson::Write(user);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["text_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_UserJsonWrite)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The local load of the same record (without the repair pass, which is a few comparisons).
void BM_UserJsonRead(benchmark::State& state)
{
    FixedLocalTime clock;
    const std::string text = UserJson::Write(LateGameUser());
    for (auto _ : state) {
        JsonReadReport report;
        User user = UserJson::Read(text, report);
        benchmark::DoNotOptimize(user);
    }
}
BENCHMARK(BM_UserJsonRead)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// What the read-outs format every frame: plain numbers, K amounts and -llions of every length.
void BM_LargeNumberToString(benchmark::State& state)
{
    const double values[] = {0,       7.5,       999.5,   1234,    12345,   123456,  999999,   1.5e6,
                             2.5e9,   1.2345e13, 4.56e17, 9.99e26, 3.3e45,  7.77e62, 1e80,     6.02e107,
                             2.5e150, 8.8e200,   4.4e251, 1.5e290, 1.7e308, -1234,   55555.55, 1e303};
    constexpr size_t count = std::size(values);
    size_t i = 0;
    const uint64_t allocationsBefore = g_allocations.load();
    for (auto _ : state) {
        std::string text = LargeNumber::ToString(values[i]);
        benchmark::DoNotOptimize(text);
        if (++i == count) i = 0;
    }
    state.counters["allocs_per_call"] = benchmark::Counter(
        static_cast<double>(g_allocations.load() - allocationsBefore) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LargeNumberToString)->Repetitions(9)->ReportAggregatesOnly(true);

// The longest words only: every call has a result too long for the small-string buffer.
void BM_LargeNumberToStringLongWords(benchmark::State& state)
{
    const double values[] = {9.99e95, 1.23e101, 5.5e170, 3.3e257, 1.7e308};
    size_t i = 0;
    const uint64_t allocationsBefore = g_allocations.load();
    for (auto _ : state) {
        std::string text = LargeNumber::ToString(values[i]);
        benchmark::DoNotOptimize(text);
        if (++i == std::size(values)) i = 0;
    }
    state.counters["allocs_per_call"] = benchmark::Counter(
        static_cast<double>(g_allocations.load() - allocationsBefore) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LargeNumberToStringLongWords)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
