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
    // The computer's name, written beside each cloud copy; where the copy lives, shown in the settings.
    std::string deviceName;
    std::string cloudLocation;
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
        // A cloud folder the player named (--cloud-dir); empty: <dataFolder>/cloud.
        std::filesystem::path cloudFolder;
        StandIns();
    };

    // The desktop: games services on the local profile with saved games in <dataFolder>/cloud (or the
    // named cloud folder), the computer's name on every copy, the
    // analytics backend in the data folder, adverts and the review flow on the screen.
    static GameSceneSettings ForDataFolder(const std::filesystem::path& dataFolder, const StandIns& standIns = {});
};
