/*
 * Assembles settings in which the platform services are local implementations working from one
 * data folder. The chosen cloud folder goes both to the games services and to the location shown
 * to the player. Fields not assigned here, such as catalogueFolder and http, keep their defaults.
 */
#include "scenes/GameSceneSettings.h"

#include "core/LocalDateTime.h"
#include "platform/local/LocalAdsSdk.h"
#include "platform/local/LocalAppBackend.h"
#include "platform/local/LocalGamesServicesSdk.h"
#include "platform/local/LocalReviewSdk.h"
#include "scenes/InterfaceLayer.h"
#include "services/GamesServicesConfiguration.h"
#include "ui/LocalizationService.h"

#include <unistd.h>

namespace {
std::string ComputerName()
{
    // Zero-filled and passed one byte short, so a name cut at 255 characters still ends in a null.
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "desktop";
    return name;
}
} // namespace

// Defined here because the header only declares LocalAdsBehaviour and cannot name Fill.
GameSceneSettings::StandIns::StandIns() : ads(LocalAdsBehaviour::Fill) {}

GameSceneSettings GameSceneSettings::ForDataFolder(const std::filesystem::path& dataFolder, const StandIns& standIns)
{
    GameSceneSettings settings;
    const bool ownFolder = standIns.cloudFolder.empty();
    const std::filesystem::path cloud = ownFolder ? dataFolder / "cloud" : standIns.cloudFolder;
    settings.gamesServices = std::make_shared<LocalGamesServicesSdk>(cloud, "Local Player", ownFolder);
    settings.cloudLocation = cloud.string();
    settings.deviceName = ComputerName();
    settings.appBackend = std::make_shared<LocalAppBackend>(dataFolder, [] { return LocalDateTime::NowText(); });
    LocalAdsOptions ads;
    ads.behaviour = standIns.ads;
    ads.screenSortingOrder = SortingOrder(InterfaceLayer::Advert);
    // 299 with the present layers: under the advert screen at 300 and over Alert at 200.
    ads.bannerSortingOrder = SortingOrder(InterfaceLayer::Advert) - 1;
    // The advert screens speak the device's language once the texts are loaded.
    ads.translate = [](const std::string& key) {
        return LocalizationService::ActiveLanguageTranslates ? LocalizationService::GetTranslate(key) : key;
    };
    settings.ads = std::make_shared<LocalAdsSdk>(std::move(ads));
    settings.review = std::make_shared<LocalReviewSdk>(standIns.reviewFails);
    settings.cloudSaveName = GamesServicesConfiguration::kCloudSaveName;
    return settings;
}
