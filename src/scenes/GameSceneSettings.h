#pragma once
#include <filesystem>
#include <memory>
#include <string>

class IAdsSdk;
class IAppBackendSdk;
class IGamesServicesSdk;
class IHttpClient;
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
    // Asked for the network time through `http` at start: "host[:port]" or an http(s) address.
    // Empty, or without a client: nothing is asked.
    std::string timeHost;
    std::shared_ptr<IHttpClient> http;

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
