#pragma once
#include "board/MobsDatabase.h"
#include "board/RaycastController.h"
#include "board/UserProgressDatabase.h"
#include "core/FixedLocalTime.h"
#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "core/UserJson.h"
#include "economy/OfflineEarningDatabase.h"
#include "economy/UpgradesDatabase.h"
#include "goals/MapAchievementsDatabase.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MainSceneReady.h"
#include "platform/PreferenceStore.h"
#include "platform/RecordDump.h"
#include "platform/SceneManager.h"
#include "platform/ScopedStatic.h"
#include "platform/headless/HeadlessBackend.h"
#include "rooms/crafting/PotionsDatabase.h"
#include "rooms/crafting/RecipeDatabase.h"
#include "rooms/mining/ResourcesDB.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/GameScenes.h"
#include "scenes/Loader.h"
#include "scenes/LoadingScene.h"
#include "services/FakeAppBackend.h"
#include "services/FakeGamesServicesSdk.h"
#include "support/TestAssets.h"

#include <memory>
#include <stdexcept>

// A player past the tutorial (the local load keeps only such a record) with the given coins.
inline User ReturningPlayer(double coins)
{
    User user;
    user.userName = "Returning";
    user.currency.Coins._value = coins;
    user.userProgress.TutorialProgress.mainTutorialComplete = true;
    user.userProgress.TutorialProgress.newTutorialComplete = true;
    return user;
}

// A preference store that can be told to refuse writes; `writes` counts those of the record itself.
class RefusingStore : public MemoryPreferenceStore {
public:
    bool refuseWrites = false;
    int writes = 0;
    void SetString(const std::string& key, const std::string& value) override
    {
        if (refuseWrites) throw PreferenceStoreError("disk full");
        if (key == RuntimeDB::kUserKey) ++writes;
        MemoryPreferenceStore::SetString(key, value);
    }
};

// The game's real scenes on the headless clock, with scripted games services and app backend, an
// in-memory store and a captured log. Every static the start-up touches is reset around each test.
class StartupHarness {
public:
    StartupHarness()
    {
        ResetStatics();
        settings.gamesServices = games;
        settings.appBackend = backend;
        settings.cloudSaveName = "TestSave";
        settings.catalogueFolder = TestAssets();
        settings.isLoggingEnabled = true;
        // The privacy notice was accepted: it would cover the interface the tests press. Not counted as
        // a write of the game's.
        store.MemoryPreferenceStore::SetString("PrivacyPolicy", "TRUE");
        log = std::make_unique<LogCapture>();
        engine = std::make_unique<Engine>(clockBackend, EngineServices{&store, nullptr, nullptr});
    }
    ~StartupHarness()
    {
        engine.reset();
        log.reset();
        ResetStatics();
    }
    StartupHarness(const StartupHarness&) = delete;
    StartupHarness& operator=(const StartupHarness&) = delete;

    static void ResetStatics() { ScopedStatics::ResetAll(); }

    // Registers the game's scenes; the loading scene is built at the end of the next frame.
    void Start() { GameScenes::Register(*engine, settings); }

    void Step(int frames = 1) { engine->RunFrames(frames); }
    double Now() const { return engine->time().time; }
    // Steps until the clock has reached `moment` (game seconds since the engine started).
    void StepTo(double moment)
    {
        while (engine->time().time + 1e-9 < moment) Step();
    }
    template <class F> bool StepUntil(F predicate, int maxFrames = 20000)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (predicate()) return true;
            Step();
        }
        return predicate();
    }
    bool StepToEndOfStartUp()
    {
        return StepUntil([] { return static_cast<bool>(RuntimeDB::savingAllowed); });
    }

    Loader* loader() const { return engine->FindObjectOfType<Loader>(true); }
    int ActiveScene() const { return engine->scenes().ActiveSceneIndex(); }
    std::string Stored() const { return store.GetString(RuntimeDB::kUserKey).value_or(""); }
    // Puts a record in the store as an earlier run would have left it.
    void StoreRecord(const User& user)
    {
        store.MemoryPreferenceStore::SetString(RuntimeDB::kUserKey, UserJson::Write(user));
    }
    // Position of the first log line holding `text`, or -1.
    int LinePosition(const std::string& text) const
    {
        const auto& lines = log->Lines();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }

    FixedLocalTime clock;
    RefusingStore store;
    HeadlessBackend clockBackend;
    std::shared_ptr<FakeGamesServicesSdk> games = std::make_shared<FakeGamesServicesSdk>();
    std::shared_ptr<FakeAppBackend> backend = std::make_shared<FakeAppBackend>();
    GameSceneSettings settings;
    std::unique_ptr<LogCapture> log;
    std::unique_ptr<Engine> engine;
};
