/*
 * Makes each design catalogue available as its class's process-wide instance, one frame after
 * start-up launches Init. PublishAll hands the catalogues to Publish one by one; the first that
 * throws stops the rest, and Init then records the reason, logs it and fails the scene's ready
 * signal. databasesInitialized turns true only when the whole run has succeeded.
 */
#include "scenes/SODatabasesInstanceService.h"

#include "board/MobsDatabase.h"
#include "board/UserProgressDatabase.h"
#include "core/GameLogger.h"
#include "economy/OfflineEarningDatabase.h"
#include "economy/UpgradesDatabase.h"
#include "goals/MapAchievementsDatabase.h"
#include "platform/Log.h"
#include "platform/MainSceneReady.h"
#include "rooms/crafting/PotionsDatabase.h"
#include "rooms/crafting/RecipeDatabase.h"
#include "rooms/mining/ResourcesDB.h"

#include <exception>

// After a failure, the catalogues published before it stay published and their own flags stay
// true.
Task SODatabasesInstanceService::Init()
{
    co_await NextFrame();
    try {
        PublishAll();
    } catch (const std::exception& error) {
        // The game cannot run without its design data: start-up stops here and says why.
        failure = error.what();
        EngineLog::Error("Cannot publish the catalogues: " + failure);
        MainSceneReady::Fail("cannot publish the catalogues: " + failure);
        co_return;
    }
    databasesInitialized = true;
    GameLogger::Log("Databases Initialized Successfully");
}

template <class Database, class Prepare>
void SODatabasesInstanceService::Publish(std::shared_ptr<Database>& field, const char* fileName, bool& ready,
                                         Prepare prepare)
{
    // An instance from an earlier run in this process is kept; the field and the ready flag are
    // then left as they were.
    if (Database::Instance()) return;
    std::shared_ptr<Database> asset = field ? field : Database::LoadFromFile((catalogueFolder / fileName).string());
    field = asset->Copy();
    // Runs on the copy before it becomes the instance, so nobody can get the achievements without
    // their cache.
    prepare(*field);
    Database::SetInstance(field);
    ready = true;
}

void SODatabasesInstanceService::PublishAll()
{
    const auto asIs = [](auto&) {};
    Publish(earningDatabase, kOfflineEarningFile, offlineEarningsInitialized, asIs);
    Publish(userProgressDatabase, kUserProgressFile, userProgressInitialized, asIs);
    Publish(upgradesDatabase, kUpgradesFile, upgradesInitialized, asIs);
    Publish(recipesDatabase, kRecipesFile, recipesInitialized, asIs);
    Publish(resourcesDB, kResourcesFile, resourcesInitialized, asIs);
    Publish(potionsDatabase, kPotionsFile, potionsInitialized, asIs);
    Publish(achievementsDatabase, kAchievementsFile, achievementsInitialized,
            [](MapAchievementsDatabase& copy) { copy.CacheAchievements(); });
    // Publishing the mob catalogue also fills the player's owned-mob list.
    Publish(MobsDatabase, kMobsFile, mobsInitialized, asIs);
}
