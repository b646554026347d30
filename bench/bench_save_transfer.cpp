#include "core/LateGameUser.h"
#include "core/SaveTransfer.h"
#include "core/UserJson.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

// An import of a late-game save: the shape check, the record reader and the repair pass.
static void BM_ImportCheckLateGame(benchmark::State& state)
{
    const std::string text = UserJson::Write(LateGameUser());
    for (auto _ : state) benchmark::DoNotOptimize(SaveTransfer::CheckText(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ImportCheckLateGame);

// An export of a late-game save to disk, through its temporary file.
static void BM_ExportLateGame(benchmark::State& state)
{
    TempFolder folder;
    const User user = LateGameUser();
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveTransfer::WriteExport(UserJson::Write(user), folder / "exports", "late.json"));
}
BENCHMARK(BM_ExportLateGame);
