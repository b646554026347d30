/*
 * Wraps the games-services platform, which may be absent, behind calls for sign-in, achievements,
 * leaderboards and opening the cloud save. Init configures and activates it, Update polls it, and
 * SignIn records its progress in signInState_. OpenCloudSave is the common entry for cloud saves
 * and loads, and it answers its callback even when there is no platform.
 */
#include "services/GamesService.h"

#include "core/GameLogger.h"
#include "platform/Log.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>

namespace {
bool IsBlank(const std::string& text)
{
    // An empty name counts as blank too, since all_of is true for an empty range. The unsigned
    // char parameter keeps bytes above 127 from reaching isspace as negative values, which is
    // undefined.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

constexpr int kLeaderboardRows = 10;
} // namespace

Task GamesService::Init()
{
    co_await NextFrame();
    // Set before InitializeInstance receives the configuration; CloudSaveProblems reads the same
    // flag.
    configuration_.savedGamesEnabled = true;
    if (sdk) {
        sdk->InitializeInstance(configuration_);
        sdk->SetDebugLogEnabled(true);
        sdk->Activate();
    } else {
        EngineLog::Error("No games-services platform: sign-in and cloud saves are unavailable");
    }
    initialized_ = true;
    GameLogger::Log("Games services initialized");
}

void GamesService::Update()
{
    if (sdk) sdk->Poll();
}

void GamesService::SignIn(std::function<void()> successCallback, std::function<void()> errorCallback)
{
    // Set before Authenticate, so an answer that arrives during the call is not overwritten by
    // Pending.
    signInState_ = SignInState::Pending;
    try {
        if (!sdk) throw std::runtime_error("no games-services platform");
        sdk->Authenticate([self = Ref<GamesService>(this), successCallback = std::move(successCallback)](bool ok) {
            // The state is stored before the success callback runs, because that callback may go
            // straight on to open the cloud save.
            if (self) self->signInState_ = ok ? SignInState::Succeeded : SignInState::Failed;
            if (ok && successCallback) successCallback();
        });
    } catch (const std::exception& error) {
        signInState_ = SignInState::Failed;
        EngineLog::Error(error.what());
        if (errorCallback) errorCallback();
    }
}

void GamesService::SignOut()
{
    if (IsAuthenticated()) sdk->SignOut();
}

void GamesService::ShowAchievement()
{
    if (sdk) sdk->ShowAchievementsUI();
}

void GamesService::PingAchievement(const std::string& achievementID, int steps, std::function<void(bool)> callback)
{
    if (sdk) sdk->IncrementAchievement(achievementID, steps, std::move(callback));
}

void GamesService::ShowLeaderboard(const std::string& /*leaderboardID*/)
{
    if (sdk) sdk->ShowLeaderboardUI();
}

void GamesService::PostToLeaderboard(int64_t score, const std::string& leaderboardID, const std::string& meta,
                                     std::function<void(bool)> callback)
{
    if (sdk) sdk->ReportScore(score, leaderboardID, meta, std::move(callback));
}

void GamesService::GetLeaderboardData(const std::string& leaderboardID, IGamesServicesSdk::ScoresCallback callback)
{
    if (sdk)
        sdk->LoadScores(leaderboardID, LeaderboardStart::PlayerCentered, kLeaderboardRows,
                        LeaderboardCollection::Public, LeaderboardTimeSpan::AllTime, std::move(callback));
}

GamesServiceError GamesService::CloudSaveProblems() const
{
    // Problems add up as flags: a signed-out player with a blank save name yields both
    // NotAuthenticated and CloudSaveNameNotSet in one value.
    GamesServiceError problems = GamesServiceError::None;
    if (!IsAuthenticated()) problems |= GamesServiceError::NotAuthenticated;
    if (!configuration_.savedGamesEnabled) problems |= GamesServiceError::SaveGameNotEnabled;
    if (IsBlank(cloudSaveName)) problems |= GamesServiceError::CloudSaveNameNotSet;
    return problems;
}

void GamesService::OpenCloudSave(IGamesServicesSdk::OpenCallback callback,
                                 std::function<void(GamesServiceError)> errorCallback)
{
    const GamesServiceError problems = CloudSaveProblems();
    // Problems are reported first and the open still goes ahead, so one request can reach both
    // callbacks.
    if (errorCallback && problems != GamesServiceError::None) errorCallback(problems);
    GameLogger::Log("OPENING CLOUD SAVE...");
    if (!sdk) {
        // Answering with an error lets the manager lower its commit count or end its pending load
        // instead of waiting.
        if (callback) callback(SavedGameRequestStatus::InternalError, SavedGameMetadata{});
        return;
    }
    sdk->OpenWithAutomaticConflictResolution(cloudSaveName, dataSource, conflictStrategy, std::move(callback));
}
