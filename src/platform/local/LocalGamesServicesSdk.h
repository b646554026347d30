#pragma once
#include "platform/GamesServicesSdk.h"
#include "platform/MainLoopQueue.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

// Games services on a desktop: signing in takes the local profile, and each saved game is a file in the
// cloud folder (<data dir>/cloud, or any folder a sync tool keeps): "<name>.save" holds the bytes,
// "<name>.description" the description. Saved-game names are checked (SavedGameName) before any file is
// touched; a bad one is BadInputError. Writes go to a temporary file in the same folder and are renamed
// into place, so neither a crash nor a sync tool ever sees half a saved game under the real name.
//
// A sync tool that finds two devices' writes at once keeps both, the loser under a name of its own
// ("<name>.sync-conflict-....save", "<name> (conflicted copy ...).save"): any "<name>*conflict*.save"
// beside the saved game is such a copy, and ReadConflictCopies reads it with its description. Nothing
// here ever deletes a file it did not write.
class LocalGamesServicesSdk : public IGamesServicesSdk {
public:
    // A record text is tens of kilobytes; a bigger file is not a saved game of ours and is not read (it
    // stays where it is).
    static constexpr std::uintmax_t kMaxSaveBytes = 4 * 1024 * 1024;
    static constexpr std::uintmax_t kMaxDescriptionBytes = 4 * 1024;
    // Conflict copies read at most; the rest wait until these are settled.
    static constexpr std::size_t kMaxConflictCopies = 8;

    // `createFolder`: the folder is the game's own and is made when missing. A folder named by the player
    // is never made: a missing one is an unmounted share, and writing at its mount point would hide the
    // copy the share holds.
    explicit LocalGamesServicesSdk(std::filesystem::path cloudFolder, std::string profileName = "Local Player",
                                   bool createFolder = true);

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
    void ReadConflictCopies(const SavedGameMetadata& game, ConflictsCallback done) override;

    // Whether `file` is a sync tool's conflict copy of the saved game `filename`; `stem` gets its name
    // without ".save".
    static bool IsConflictCopy(const std::string& filename, const std::string& file, std::string* stem = nullptr);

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
    // The folder is there and can be listed; otherwise says why in the log.
    bool FolderReady() const;

    std::filesystem::path cloudFolder_;
    std::string profileName_;
    bool createFolder_ = true;
    GamesClientConfiguration configuration_;
    bool initialized_ = false;
    bool activated_ = false;
    bool debugLog_ = false;
    bool authenticated_ = false;
    std::map<std::string, int> achievementSteps_;
    std::map<std::string, LeaderboardScore> bestScores_;
    MainLoopQueue answers_;
};
