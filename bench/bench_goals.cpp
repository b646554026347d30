#include "FullBoardScene.h"
#include "core/LocalDateTime.h"
#include "core/RuntimeDB.h"
#include "goals/AchievementsBadge.h"
#include "goals/AchievementsController.h"
#include "goals/DailyTaskDB.h"
#include "goals/MapAchievementsDatabase.h"
#include "platform/ScopedStatic.h"
#include "scenes/templates/AchievementsPanelTemplate.h"
#include "support/TestAssets.h"

#include <benchmark/benchmark.h>

namespace {
// A late player: half the map held, none of it rewarded.
User HalfTheMap()
{
    User user;
    user.userProgress.TutorialProgress.mainTutorialComplete = true;
    user.userProgress.TutorialProgress.newTutorialComplete = true;
    auto& held = user.userProgress.Achievements.unlockedAchievements;
    for (int i = 1; i < 40; ++i) held.emplace_back(i, false);
    return user;
}

// The refresh every new unlock runs over the 81 nodes of the map, and the badge's look-up that runs every
// frame.
void BM_AchievementsMapRefresh(benchmark::State& state)
{
    auto map = MapAchievementsDatabase::LoadFromFile((TestAssets() / "map_achivements.json").string())->Copy();
    map->CacheAchievements();
    MapAchievementsDatabase::SetInstance(map);
    FullBoardScene scene(HalfTheMap(), RoomType::Main, 10);
    GameObject* panel = scene.engine.FindObjectByName(AchievementsPanelTemplate::kName, true);
    auto* controller = panel ? panel->GetComponent<AchievementsController>() : nullptr;
    if (!controller || controller->mapElements.size() != 81) state.SkipWithError("no map");
    for (auto _ : state) {
        if (controller) controller->UnlockAllPlaceholders(39);
        benchmark::DoNotOptimize(AchievementsBadge::RewardWaiting());
    }
}
BENCHMARK(BM_AchievementsMapRefresh)->Unit(benchmark::kMicrosecond);

// The badge's look-up alone, as every frame runs it.
void BM_AchievementsBadgeLookUp(benchmark::State& state)
{
    RuntimeDB::localUser = std::make_unique<User>(HalfTheMap());
    for (Achievement& held : RuntimeDB::localUser->userProgress.Achievements.unlockedAchievements)
        held._isRewarded = true;
    auto map = MapAchievementsDatabase::LoadFromFile((TestAssets() / "map_achivements.json").string())->Copy();
    MapAchievementsDatabase::SetInstance(map);
    for (auto _ : state) benchmark::DoNotOptimize(AchievementsBadge::RewardWaiting());
    ScopedStatics::ResetAll();
}
BENCHMARK(BM_AchievementsBadgeLookUp)->Unit(benchmark::kNanosecond);

// Drawing a day's tasks from the templates (once a day, on the renewal check).
void BM_DailyRenewal(benchmark::State& state)
{
    const auto database = DailyTaskDB::LoadFromFile((TestAssets() / "daily_tasks.json").string());
    User user;
    const std::tm now = *LocalDateTime::Parse("2026-12-25 09:00:00");
    for (auto _ : state) {
        user.userProgress.Tasks.DailyTasksProgress.Tasks.clear();
        benchmark::DoNotOptimize(database->GenerateTodayTasks(user, now));
    }
}
BENCHMARK(BM_DailyRenewal)->Unit(benchmark::kMicrosecond);
} // namespace
