#pragma once
#include <filesystem>
#include <memory>
#include <string>

class IAppBackendSdk;
class IGamesServicesSdk;
class IHttpClient;

// What the game's scenes are built with: where the catalogues are, the platform services, and the
// loading scene's settings.
struct GameSceneSettings {
    std::filesystem::path catalogueFolder; // the game's data folder
    std::shared_ptr<IGamesServicesSdk> gamesServices;
    std::shared_ptr<IAppBackendSdk> appBackend;
    // Checked by the games services: an unsafe name (path separators, "..") is refused there.
    std::string cloudSaveName;
    bool isLoggingEnabled = false;
    double signInWaitSeconds = 10;
    // Asked for the network time through `http` at start: "host[:port]" or an http(s) address.
    // Empty, or without a client: nothing is asked.
    std::string timeHost;
    std::shared_ptr<IHttpClient> http;

    // The desktop: games services on the local profile with saved games in <dataFolder>/cloud, the
    // analytics backend in the data folder.
    static GameSceneSettings ForDataFolder(const std::filesystem::path& dataFolder);
};
