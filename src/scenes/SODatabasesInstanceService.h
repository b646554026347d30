#pragma once
#include "platform/Component.h"
#include "platform/Task.h"

#include <filesystem>
#include <memory>
#include <string>

class OfflineEarningDatabase;
class UserProgressDatabase;
class UpgradesDatabase;
class RecipeDatabase;
class ResourcesDB;
class PotionsDatabase;
class MapAchievementsDatabase;
class MobsDatabase;

// Publishes the eight catalogues once per process. Each field is the catalogue asset set in the scene;
// one left empty is read from its file in `catalogueFolder`. What gets published is a run-time copy, so
// nothing at run time touches the asset.
class SODatabasesInstanceService : public Component {
public:
    static constexpr const char* kOfflineEarningFile = "offline_earning.json";
    static constexpr const char* kUserProgressFile = "user_progress.json";
    static constexpr const char* kUpgradesFile = "upgrades.json";
    static constexpr const char* kRecipesFile = "recipes.json";
    static constexpr const char* kResourcesFile = "resources.json";
    static constexpr const char* kPotionsFile = "potions.json";
    static constexpr const char* kAchievementsFile = "map_achivements.json";
    static constexpr const char* kMobsFile = "mobs.json";

    std::filesystem::path catalogueFolder;
    std::shared_ptr<OfflineEarningDatabase> earningDatabase;
    std::shared_ptr<UserProgressDatabase> userProgressDatabase;
    std::shared_ptr<UpgradesDatabase> upgradesDatabase;
    std::shared_ptr<RecipeDatabase> recipesDatabase;
    std::shared_ptr<ResourcesDB> resourcesDB;
    std::shared_ptr<PotionsDatabase> potionsDatabase;
    std::shared_ptr<MapAchievementsDatabase> achievementsDatabase;
    std::shared_ptr<::MobsDatabase> MobsDatabase;

    // True once all eight are published.
    bool databasesInitialized = false;
    // Why publishing stopped (a catalogue that cannot be read); empty while all is well.
    std::string failure;

    // Timed task launched by the start-up.
    Task Init();

private:
    // Publishes every catalogue not published yet, in start-up order; throws when one cannot be read.
    void PublishAll();
    template <class Database, class Prepare>
    void Publish(std::shared_ptr<Database>& field, const char* fileName, bool& ready, Prepare prepare);

    bool offlineEarningsInitialized = false;
    bool userProgressInitialized = false;
    bool upgradesInitialized = false;
    bool recipesInitialized = false;
    bool resourcesInitialized = false;
    bool potionsInitialized = false;
    bool achievementsInitialized = false;
    bool mobsInitialized = false;
};
