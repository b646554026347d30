#include "economy/MultiplierControllerPanel.h"
#include "rooms/crafting/CraftingTableController.h"
#include "rooms/crafting/InsertCraftSpot.h"
#include "rooms/crafting/RecipeDatabase.h"
#include "scenes/StartupHarness.h"
#include "support/TestAssets.h"

#include <benchmark/benchmark.h>

namespace {
// Matching three slots against the game's recipes: once for every block dropped or taken away.
void BM_MatchSlotsAgainstTheRecipes(benchmark::State& state)
{
    const auto recipes = RecipeDatabase::LoadFromFile((TestAssets() / "recipes.json").string());
    const std::vector<ResourceType> slots{ResourceType::Coal, ResourceType::DrySlime, ResourceType::Bonemeal};
    for (auto _ : state) benchmark::DoNotOptimize(recipes->FindRecipe(slots));
}
BENCHMARK(BM_MatchSlotsAgainstTheRecipes)->Unit(benchmark::kNanosecond);

// One frame of the real main scene of a new game, with no boost running or with all six counting down
// (each boost's task wakes once a second; the read-outs stack every frame). A minute of frames at most
// is measured, so the boosts still run at the end.
void BM_MainSceneFrameWithBoosts(benchmark::State& state)
{
    StartupHarness h;
    h.Start();
    if (!h.StepUntil([] { return MainSceneReady::IsSet(); })) return state.SkipWithError("no main scene");
    h.Step(60);
    if (state.range(0) == 1)
        for (MultiplierControllerPanel* panel : h.engine->FindObjectsOfType<MultiplierControllerPanel>(true))
            if (panel->runningView) panel->ActivateBoost(panel->boostType);
    for (auto _ : state) h.Step();
}
BENCHMARK(BM_MainSceneFrameWithBoosts)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"boosts"})
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);
} // namespace
