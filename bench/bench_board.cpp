#include "board/CellController.h"
#include "board/GameManager.h"
#include "board/InputController.h"
#include "board/MobsDatabase.h"
#include "core/RuntimeDB.h"
#include "economy/UserProgressDatabase.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneManager.h"
#include "platform/ScriptTargets.h"
#include "platform/headless/HeadlessBackend.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/MainScene.h"
#include "scenes/MainSceneContext.h"
#include "scenes/MainSceneSettings.h"
#include "scenes/rooms/MainRoomBuilder.h"
#include "support/TestAssets.h"

#include <benchmark/benchmark.h>

namespace {
// A player whose 12 board and 6 spawner cells all hold mobs.
User FullBoard()
{
    User user;
    user.userProgress.TutorialProgress.mainTutorialComplete = true;
    user.userProgress.TutorialProgress.newTutorialComplete = true;
    const char* kinds[] = {"SlimeFirst", "SlimeSecond", "SlimeThird", "SlimeFourth", "SlimeFifth", "SlimeLast"};
    for (int i = 0; i < MainRoomBuilder::kBoardSlots; ++i) {
        user.userProgress.MobCells.emplace_back(i);
        user.userProgress.MobCells.back().Mob = MobReference(kinds[i % 6]);
    }
    for (int i = 0; i < MainRoomBuilder::kSpawnerSlots; ++i) {
        user.userProgress.SpawnerCells.emplace_back(i);
        user.userProgress.SpawnerCells.back().Mob = MobReference(kinds[i]);
    }
    return user;
}

Vec2 ScreenPointOf(const std::string& cell)
{
    const Vec3 p = Camera::main()->WorldToScreenPoint(ScriptTargets::Resolve(cell)->transform.position());
    return {p.x, p.y};
}

// One frame of the main room with every board and spawner cell occupied and a mob being dragged: the
// pointer moves every frame, so the dragged mob follows it while every mob and spawner flag animates.
void BM_MainRoomFrameWhileDragging(benchmark::State& state)
{
    MemoryPreferenceStore prefs;
    HeadlessBackend backend;
    Engine engine(backend, EngineServices{&prefs, nullptr, nullptr});
    const auto data = TestAssets();
    RuntimeDB::localUser = std::make_unique<User>(FullBoard());
    RuntimeDB::canDebug = true;
    MobsDatabase::SetInstance(MobsDatabase::LoadFromFile((data / "mobs.json").string()));
    UserProgressDatabase::SetInstance(UserProgressDatabase::LoadFromFile((data / "user_progress.json").string()));
    const MainSceneSettings settings = MainSceneSettings::Load(data);
    engine.scenes().Register(1, "Main", [&settings, &data] {
        auto& camera = GameObject::Create("Main Camera");
        camera.transform.localPosition = {0, 0, -10};
        camera.AddComponent<Camera>();
        MainSceneContext scene;
        scene.settings = settings;
        scene.assets = data;
        scene.camera = &camera;
        MainScene::Compose(scene);
    });
    engine.scenes().LoadScene(1);
    engine.RunFrames(90); // built, started, and the spawner mobs have arrived

    const Vec2 from = ScreenPointOf("mob:0");
    backend.Press(from);
    engine.RunFrame();
    auto* input = engine.FindObjectOfType<InputController>();
    if (!input || !input->dragInfo.nowDragging) state.SkipWithError("the drag did not start");

    float phase = 0;
    for (auto _ : state) {
        phase = phase > 100 ? 0 : phase + 1;
        backend.Move({from.x + phase, from.y + phase / 2});
        engine.RunFrame();
    }
    state.counters["components"] = static_cast<double>(engine.components().size());
    backend.Release(from);
    engine.RunFrame();
    RuntimeDB::localUser.reset();
    RuntimeDB::canDebug = false;
    GameManager::OnUserLevelChange.Clear();
    MobsDatabase::SetInstance(nullptr);
    UserProgressDatabase::SetInstance(nullptr);
}
BENCHMARK(BM_MainRoomFrameWhileDragging)->Unit(benchmark::kMicrosecond);
} // namespace
