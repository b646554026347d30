#pragma once
#include <filesystem>
#include <memory>
#include <string>

class IAdsSdk;
class IAppBackendSdk;
class IGamesServicesSdk;
class IReviewSdk;
enum class LocalAdsBehaviour;

// What the game's scenes are built with: where the catalogues are, the platform services, and the
// loading scene's settings.
struct GameSceneSettings {
    std::filesystem::path catalogueFolder; // the game's data folder
    std::shared_ptr<IGamesServicesSdk> gamesServices;
    std::shared_ptr<IAppBackendSdk> appBackend;
    std::shared_ptr<IAdsSdk> ads;
    std::shared_ptr<IReviewSdk> review;
    // Checked by the games services: an unsafe name (path separators, "..") is refused there.
    std::string cloudSaveName;
    bool isLoggingEnabled = false;
    double signInWaitSeconds = 10;

    // How the desktop's stand-ins for adverts and the review answer (the runner's --ads and --review).
    struct StandIns {
        LocalAdsBehaviour ads;
        bool reviewFails = false;
        StandIns();
    };

    // The desktop: games services on the local profile with saved games in <dataFolder>/cloud, the
    // analytics backend in the data folder, adverts and the review flow on the screen.
    static GameSceneSettings ForDataFolder(const std::filesystem::path& dataFolder, const StandIns& standIns = {});
};
