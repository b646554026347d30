#pragma once
#include "platform/GamesServicesSdk.h"
#include "platform/MainLoopQueue.h"

#include <filesystem>
#include <map>
#include <string>

// Games services on a desktop: signing in takes the local profile, and each saved game is a file in the
// cloud folder (<data dir>/cloud): "<name>.save" holds the bytes, "<name>.description" the description.
// Saved-game names are checked (SavedGameName) before any file is touched; a bad one is BadInputError.
// Writes go to a temporary file first, so a crash never leaves half a saved game.
class LocalGamesServicesSdk : public IGamesServicesSdk {
public:
    explicit LocalGamesServicesSdk(std::filesystem::path cloudFolder, std::string profileName = "Local Player");

    void InitializeInstance(const GamesClientConfiguration& configuration) override;
    void SetDebugLogEnabled(bool enabled) override { debugLog_ = enabled; }
    void Activate() override { activated_ = true; }

    // Throws std::logic_error before Activate(), as the platform does.
    void Authenticate(BoolCallback done) override;
    bool IsAuthenticated() const override { return authenticated_; }
    void SignOut() override { authenticated_ = false; }

    void ShowAchievementsUI() override;
    void IncrementAchievement(const std::string& achievementId, int steps, BoolCallback done) override;
    void ShowLeaderboardUI() override;
    void ReportScore(int64_t score, const std::string& leaderboardId, const std::string& tag,
                     BoolCallback done) override;
    void LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                    LeaderboardCollection collection, LeaderboardTimeSpan timeSpan, ScoresCallback done) override;

    void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                             ConflictResolutionStrategy strategy, OpenCallback done) override;
    void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update, std::vector<uint8_t> bytes,
                      OpenCallback done) override;
    void ReadBinaryData(const SavedGameMetadata& game, ReadCallback done) override;

    void Poll() override { answers_.Drain(); }

    const std::filesystem::path& CloudFolder() const { return cloudFolder_; }
    const std::string& ProfileName() const { return profileName_; }
    int AchievementSteps(const std::string& achievementId) const;

private:
    // Why a saved-game request cannot be served now, or Success.
    SavedGameRequestStatus Refusal(const std::string& filename) const;
    std::filesystem::path DataFile(const std::string& filename) const;
    std::filesystem::path DescriptionFile(const std::string& filename) const;
    void DebugLog(const std::string& text) const;

    std::filesystem::path cloudFolder_;
    std::string profileName_;
    GamesClientConfiguration configuration_;
    bool initialized_ = false;
    bool activated_ = false;
    bool debugLog_ = false;
    bool authenticated_ = false;
    std::map<std::string, int> achievementSteps_;
    std::map<std::string, LeaderboardScore> bestScores_;
    MainLoopQueue answers_;
};
