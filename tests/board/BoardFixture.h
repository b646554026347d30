#pragma once
#include "board/CellController.h"
#include "board/GameManager.h"
#include "board/MobController.h"
#include "board/MobsDatabase.h"
#include "board/RaycastController.h"
#include "board/UserProgressDatabase.h"
#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "core/UserJson.h"
#include "goals/MapAchievementsDatabase.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/ScopedStatic.h"
#include "platform/ScriptTargets.h"
#include "platform/SpriteRenderer.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/MainScene.h"
#include "scenes/MainSceneContext.h"
#include "scenes/MainSceneSettings.h"
#include "support/StandInTutorial.h"
#include "support/TestAssets.h"
#include "support/TestGame.h"
#include "tutorial/TutorialManager.h"
#include "ui/AudioController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A player past the tutorial with plenty of coins and the given board, spawner and transition mobs ("" for
// an empty cell).
inline User BoardPlayer(std::vector<std::string> board, std::vector<std::string> spawners = {}, double coins = 1000)
{
    User user;
    user.currency.Coins._value = coins;
    user.userProgress.TutorialProgress.mainTutorialComplete = true;
    user.userProgress.TutorialProgress.newTutorialComplete = true;
    user.userProgress.MobCells.clear();
    for (size_t i = 0; i < board.size(); ++i) {
        user.userProgress.MobCells.emplace_back(static_cast<int>(i));
        user.userProgress.MobCells.back().Mob = MobReference(board[i]);
    }
    for (size_t i = 0; i < spawners.size(); ++i) {
        user.userProgress.SpawnerCells.emplace_back(static_cast<int>(i));
        user.userProgress.SpawnerCells.back().Mob = MobReference(spawners[i]);
    }
    return user;
}

// The game's main room on the headless clock: the real catalogues of data/, the real scene builder and a
// sound catalogue that names every clip, with every static the board touches put back around each test.
class BoardTest : public ::testing::Test {
protected:
    BoardTest()
    {
        ResetStatics();
        GameLogger::enableLogging = true;
        Random::Seed(20240607);
        const auto data = TestAssets();
        catalogue = MobsDatabase::LoadFromFile((data / "mobs.json").string());
        UserProgressDatabase::SetInstance(UserProgressDatabase::LoadFromFile((data / "user_progress.json").string()));
    }
    ~BoardTest() override
    {
        game.reset();
        ResetStatics();
    }

    static void ResetStatics() { ScopedStatics::ResetAll(); }

    // Installs the record, publishes the catalogue and starts the main room; returns once the game
    // manager has initialised.
    void Start(User user)
    {
        RuntimeDB::localUser = std::make_unique<User>(std::move(user));
        RuntimeDB::savingAllowed = true;
        MobsDatabase::SetInstance(catalogue);
        g().LoadScene(1, [this] {
            parts = MainSceneContext{}; // a scene built again starts from nothing
            auto& camera = GameObject::Create("Main Camera");
            camera.transform.localPosition = {0, 0, -10};
            camera.AddComponent<Camera>();
            MakeAudio();
            parts.camera = &camera;
            parts.assets = assets;
            MainScene::Compose(parts);
        });
        ASSERT_TRUE(g().StepUntil([] { return GameManager::Instance && GameManager::Instance->isInitialize; }, 10));
        g().Step();
    }

    static void MakeAudio()
    {
        auto& object = GameObject::Create("AudioController");
        object.SetActive(false);
        auto& audio = object.AddComponent<AudioController>();
        for (int i = 0; i <= static_cast<int>(SoundType::getDamage); ++i) {
            auto type = static_cast<SoundType>(i);
            if (type != SoundType::none) audio.soundsDatabase.Clips.push_back({SoundsDatabase::ClipId(type), type});
        }
        object.SetActive(true);
    }

    TestGame& g() { return *game; }
    static User& user() { return *RuntimeDB::localUser; }
    static UserProgress& progress() { return RuntimeDB::localUser->userProgress; }

    // A cell by its script name: "mob:0", "spawner:1", "transition:2", "sell".
    static CellController& Cell(const std::string& name)
    {
        GameObject* object = ScriptTargets::Resolve(name);
        if (!object) throw std::invalid_argument("no cell " + name);
        return *object->GetComponent<CellController>();
    }
    // The kind a cell's view is skinned as ("" for no view).
    static std::string ViewOf(CellController& cell)
    {
        MobController* mob = cell.Mob();
        return mob && mob->material ? mob->material->sprite : std::string();
    }
    int Played(SoundType type) const { return game->Played(type); }
    std::string Stored() const { return game->StoredRecord(); }
    // The stored text is the record as it is now.
    static bool SavedNow(const std::string& stored) { return stored == UserJson::Write(*RuntimeDB::localUser); }

    void Drag(const std::string& from, const std::string& to)
    {
        g().Drag(Cell(from).gameObject(), Cell(to).gameObject());
    }

    std::shared_ptr<MobsDatabase> catalogue;
    std::filesystem::path assets = TestAssets(); // the data folder the scene is built from
    std::unique_ptr<TestGame> game = std::make_unique<TestGame>();
    MainSceneContext parts;
};
