#include "scenes/GameSceneSettings.h"

#include "platform/local/LocalAppBackend.h"
#include "platform/local/LocalGamesServicesSdk.h"
#include "services/GamesServicesConfiguration.h"

GameSceneSettings GameSceneSettings::ForDataFolder(const std::filesystem::path& dataFolder)
{
    GameSceneSettings settings;
    settings.gamesServices = std::make_shared<LocalGamesServicesSdk>(dataFolder / "cloud");
    settings.appBackend = std::make_shared<LocalAppBackend>(dataFolder);
    settings.cloudSaveName = GamesServicesConfiguration::kCloudSaveName;
    return settings;
}
