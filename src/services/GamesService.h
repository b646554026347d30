#pragma once
#include "core/MonoSingleton.h"
#include "platform/GamesServicesSdk.h"
#include "platform/Task.h"
#include "services/GamesServiceError.h"

#include <functional>
#include <memory>
#include <string>

// The games-services platform as the game uses it: initialisation, sign-in, achievements, leaderboards
// and opening the saved game that holds the cloud copy. Polls the platform once a frame so its answers
// arrive on the main loop.
class GamesService : public MonoSingleton<GamesService> {
public:
    enum class SignInState { NotRequested, Pending, Succeeded, Failed };

    // Saved game holding the record; configuration. An empty or blank name makes every cloud request fail.
    std::string cloudSaveName;
    DataSource dataSource = DataSource::ReadCacheOrNetwork;
    ConflictResolutionStrategy conflictStrategy = ConflictResolutionStrategy::UseLongestPlaytime;
    // The platform; set in the scene.
    std::shared_ptr<IGamesServicesSdk> sdk;

    // Timed task launched by the start-up: configures and activates the platform, then reports itself
    // initialised.
    Task Init();
    bool IsInitialized() const { return initialized_; }

    // The success callback runs when the platform signs the player in; a refusal calls nothing. Only a
    // request that cannot be made is logged and calls the error callback.
    void SignIn(std::function<void()> successCallback, std::function<void()> errorCallback);
    void SignOut();
    bool IsAuthenticated() const { return sdk && sdk->IsAuthenticated(); }
    // Where the last sign-in stands; a refusal is Failed although no callback hears of it.
    SignInState signInState() const { return signInState_; }

    void ShowAchievement();
    void PingAchievement(const std::string& achievementID, int steps, std::function<void(bool)> callback);
    // The platform's screen shows every leaderboard; the id is not passed on.
    void ShowLeaderboard(const std::string& leaderboardID);
    void PostToLeaderboard(int64_t score, const std::string& leaderboardID, const std::string& meta,
                           std::function<void(bool)> callback);
    // Public all-time scores around the player, 10 rows.
    void GetLeaderboardData(const std::string& leaderboardID, IGamesServicesSdk::ScoresCallback callback);

    // Reports what is wrong through errorCallback (when given), then asks the platform to open the saved
    // game in every case; the platform's status decides what follows.
    void OpenCloudSave(IGamesServicesSdk::OpenCallback callback, std::function<void(GamesServiceError)> errorCallback);
    GamesServiceError CloudSaveProblems() const;
    const GamesClientConfiguration& clientConfiguration() const { return configuration_; }

protected:
    void Update() override;

private:
    GamesClientConfiguration configuration_;
    bool initialized_ = false;
    SignInState signInState_ = SignInState::NotRequested;
};
