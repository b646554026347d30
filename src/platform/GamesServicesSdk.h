#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Status of a saved-games request, with the values the platform reports: success is 1, failures negative.
enum class SavedGameRequestStatus : int {
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,
    AuthenticationError = -3,
    BadInputError = -4,
};

constexpr std::string_view ToString(SavedGameRequestStatus status)
{
    switch (status) {
    case SavedGameRequestStatus::Success: return "Success";
    case SavedGameRequestStatus::TimeoutError: return "TimeoutError";
    case SavedGameRequestStatus::InternalError: return "InternalError";
    case SavedGameRequestStatus::AuthenticationError: return "AuthenticationError";
    case SavedGameRequestStatus::BadInputError: return "BadInputError";
    }
    return "UnknownStatus";
}

// Where an open request may take the saved game from.
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };

// How the platform picks between two conflicting copies of a saved game.
enum class ConflictResolutionStrategy {
    UseLongestPlaytime,
    UseMostRecentlySaved,
    UseOriginal,
    UseUnmerged,
    UseLastKnownGood,
};

struct GamesClientConfiguration {
    bool savedGamesEnabled = false;
};

// What the platform tells about a saved game. Only an open one can be read or committed.
struct SavedGameMetadata {
    std::string filename;
    std::string description;
    bool isOpen = false;
};

// The metadata changes sent with a commit; a member left empty keeps its stored value.
struct SavedGameMetadataUpdate {
    std::optional<std::string> description;
};

// A copy of a saved game that a sync of its folder left beside it when two devices wrote it at once.
struct SavedGameConflict {
    std::string name; // the copy's own name, as a sync tool made it
    std::string description;
    std::vector<uint8_t> bytes;
};

enum class LeaderboardStart { TopScores, PlayerCentered };
enum class LeaderboardCollection { Public, Social };
enum class LeaderboardTimeSpan { Daily, Weekly, AllTime };

struct LeaderboardScore {
    std::string userId;
    int64_t value = 0;
    int rank = 0;
    std::string tag;
};

struct LeaderboardScoreData {
    bool valid = false;
    std::string leaderboardId;
    std::vector<LeaderboardScore> scores;
};

// The games-services platform: sign-in, saved games, achievements and leaderboards.
//
// Requests only start work. Every answer runs on the main loop inside Poll(), which the owner calls once a
// frame; no answer ever runs inside the call that asked for it. A request may also never be answered.
class IGamesServicesSdk {
public:
    using BoolCallback = std::function<void(bool)>;
    using OpenCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
    using ReadCallback = std::function<void(SavedGameRequestStatus, const std::vector<uint8_t>&)>;
    using ScoresCallback = std::function<void(const LeaderboardScoreData&)>;
    using ConflictsCallback = std::function<void(const std::vector<SavedGameConflict>&)>;

    virtual ~IGamesServicesSdk() = default;

    virtual void InitializeInstance(const GamesClientConfiguration& configuration) = 0;
    virtual void SetDebugLogEnabled(bool enabled) = 0;
    virtual void Activate() = 0;

    // Answers whether the local player is now signed in. May throw when the request cannot be made.
    virtual void Authenticate(BoolCallback done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void SignOut() = 0;

    virtual void ShowAchievementsUI() = 0;
    virtual void IncrementAchievement(const std::string& achievementId, int steps, BoolCallback done) = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void ReportScore(int64_t score, const std::string& leaderboardId, const std::string& tag,
                             BoolCallback done) = 0;
    virtual void LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                            LeaderboardCollection collection, LeaderboardTimeSpan timeSpan, ScoresCallback done) = 0;

    // Opens (creating it if needed) the saved game of that name.
    virtual void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                                     ConflictResolutionStrategy strategy, OpenCallback done) = 0;
    // Replaces the bytes of an opened saved game and applies the metadata update.
    virtual void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                              std::vector<uint8_t> bytes, OpenCallback done) = 0;
    // The bytes of an opened saved game; a game that was never written has none.
    virtual void ReadBinaryData(const SavedGameMetadata& game, ReadCallback done) = 0;

    // The conflict copies beside an opened saved game; none where the platform settles conflicts itself.
    virtual void ReadConflictCopies(const SavedGameMetadata& game, ConflictsCallback done) = 0;
    // Delivers the answers that are due. Called once a frame on the main loop.
    virtual void Poll() = 0;
};
