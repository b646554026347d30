/*
 * Keeps saved games as files in one folder and holds the sign-in, achievement steps and best
 * scores in memory only. Requests do their work on the calling thread and then post the callback
 * to answers_, so a caller hears back when Poll drains that queue. Sign-in is the exception: its
 * state changes inside the posted answer, so it counts only after that drain. InitializeInstance
 * and Activate must come before Authenticate, and each saved-game call passes through Refusal
 * before it touches the disk. A game is opened first, and the metadata that open returns, marked
 * isOpen, is what commits, reads and conflict listings accept.
 */
#include "platform/local/LocalGamesServicesSdk.h"

#include "platform/Log.h"
#include "platform/local/SavedGameName.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The whole of a regular file of at most `limit` bytes; `why` says what stood in the way.
bool ReadWholeFile(const fs::path& file, std::string& out, std::string& why, std::uintmax_t limit)
{
    // The error_code overloads report a failure through `why` instead of throwing. Links are
    // followed here, so a link to a regular file is read like the file itself.
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error) {
        why = error.message();
        return false;
    }
    // The type is checked before opening because opening something like a named pipe could block
    // the caller until a writer appears.
    if (status.type() != fs::file_type::regular) {
        why = status.type() == fs::file_type::directory ? "it is a directory" : "it is not a regular file";
        return false;
    }
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        why = error.message();
        return false;
    }
    // A file of exactly `limit` bytes still passes; one byte more is refused before any buffer is
    // allocated.
    if (size > limit) {
        why =
            "it is larger than " + std::to_string(limit) + " bytes (" + std::to_string(size) + "); it is left as it is";
        return false;
    }
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            why = std::strerror(errno);
            return false;
        }
        // Read no further than the limit, even if the file grows meanwhile.
        out.resize(static_cast<size_t>(limit) + 1);
        // Asking for one byte too many makes growth visible: with a limit of 4096, a 10-byte file
        // gives gcount 10, while 4097 means it grew. Hitting the end early sets eof and fail,
        // which is normal here, so only bad() counts as a read error.
        in.read(out.data(), static_cast<std::streamsize>(out.size()));
        if (in.bad()) {
            why = "read error";
            return false;
        }
        out.resize(static_cast<size_t>(in.gcount()));
        if (out.size() > limit) {
            why = "it grew past " + std::to_string(limit) + " bytes while it was read";
            out.clear();
            return false;
        }
        return true;
    } catch (const std::exception& failure) {
        why = failure.what();
        return false;
    }
}

// A description: short, or not one of ours.
std::string ReadDescription(const fs::path& file)
{
    std::error_code error;
    // symlink_status does not follow links, so only a name that is truly absent gives a silent
    // empty description. A dangling link goes on to the read and is warned about.
    if (fs::symlink_status(file, error).type() == fs::file_type::not_found) return {};
    std::string text, why;
    if (ReadWholeFile(file, text, why, LocalGamesServicesSdk::kMaxDescriptionBytes)) return text;
    EngineLog::Warning("The saved-game description " + file.string() + " is not read: " + why);
    return {};
}

// A name of this write's own beside `file`: hidden, and never one another device's write (which a sync
// tool may have brought here) could be using.
fs::path TemporaryName(const fs::path& file)
{
    static std::random_device entropy;
    char suffix[17];
    // Two 32-bit values as eight hex digits each fill 16 characters, and the 17th holds the
    // terminator. "slot.save" becomes "." + "slot.save" + "." + 16 digits + ".tmp"; the ending
    // keeps IsConflictCopy from ever taking a leftover for a copy.
    std::snprintf(suffix, sizeof suffix, "%08x%08x", entropy(), entropy());
    return file.parent_path() / ("." + file.filename().string() + "." + suffix + ".tmp");
}

// Into a temporary file beside the target, then renamed over it. The temporary is made afresh (never
// through a link, never over a file that is there already: that is not ours to remove). A failed write
// removes its temporary.
bool WriteWholeFile(const fs::path& file, const void* data, size_t size, std::string& why)
{
    fs::path temporary;
    int fd = -1;
    // Only a name that is already taken is worth another try, with a fresh suffix and at most
    // eight times. Any other error, such as a missing folder, would just repeat.
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temporary = TemporaryName(file);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        why = std::string("cannot create ") + temporary.string() + ": " + std::strerror(errno);
        return false;
    }
    const auto* bytes = static_cast<const char*>(data);
    bool written = true;
    // write may take fewer bytes than asked: if 4 of 10 go out, the next call starts at byte 4
    // with 6 left. An interrupted call is retried, and a result of zero counts as failure so the
    // loop cannot spin. Size zero skips the loop and leaves an empty file.
    for (size_t done = 0; done < size;) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            written = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    // The bytes are flushed before the rename; otherwise a power cut could leave the real name
    // pointing at contents that never reached the disk.
    if (!written || ::fsync(fd) != 0) {
        why = std::strerror(errno);
        written = false;
    }
    // close comes first in the condition so the descriptor is released even after a failed write;
    // testing `written` second keeps the first error's text in `why`.
    if (::close(fd) != 0 && written) {
        why = std::strerror(errno);
        written = false;
    }
    // Within one folder, rename replaces the target in a single step, so readers find either the
    // old file or the new one.
    if (written && ::rename(temporary.c_str(), file.c_str()) != 0) {
        why = std::strerror(errno);
        written = false;
    }
    if (!written) ::unlink(temporary.c_str());
    return written;
}
} // namespace

LocalGamesServicesSdk::LocalGamesServicesSdk(fs::path cloudFolder, std::string profileName, bool createFolder)
    : cloudFolder_(std::move(cloudFolder)), profileName_(std::move(profileName)), createFolder_(createFolder)
{
}

void LocalGamesServicesSdk::InitializeInstance(const GamesClientConfiguration& configuration)
{
    configuration_ = configuration;
    initialized_ = true;
}

// A call before setup throws straight away at the caller, while success arrives later through the
// queue. Until the queue is drained, saved-game requests still get AuthenticationError and scores
// are not recorded.
void LocalGamesServicesSdk::Authenticate(BoolCallback done)
{
    if (!initialized_ || !activated_) throw std::logic_error("games services are not activated");
    answers_.Post([this, done = std::move(done)] {
        authenticated_ = true;
        DebugLog("signed in as " + profileName_);
        if (done) done(true);
    });
}

void LocalGamesServicesSdk::ShowAchievementsUI()
{
    EngineLog::Info("Achievements of " + profileName_ + ": the desktop has no achievements screen");
}

void LocalGamesServicesSdk::IncrementAchievement(const std::string& achievementId, int steps, BoolCallback done)
{
    // The outcome is fixed at the time of the call, not when the answer is delivered. Zero or
    // negative steps change nothing and answer false; 3 steps and then 2 add up to 5.
    const bool ok = authenticated_ && steps > 0;
    if (ok) achievementSteps_[achievementId] += steps;
    answers_.Post([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

int LocalGamesServicesSdk::AchievementSteps(const std::string& achievementId) const
{
    // A lookup with find leaves the map alone, so asking about an unknown achievement gives 0
    // without creating an entry.
    auto it = achievementSteps_.find(achievementId);
    return it == achievementSteps_.end() ? 0 : it->second;
}

void LocalGamesServicesSdk::ShowLeaderboardUI()
{
    EngineLog::Info("Leaderboards of " + profileName_ + ": the desktop has no leaderboards screen");
}

void LocalGamesServicesSdk::ReportScore(int64_t score, const std::string& leaderboardId, const std::string& tag,
                                        BoolCallback done)
{
    const bool ok = authenticated_;
    if (ok) {
        auto& best = bestScores_[leaderboardId];
        // An empty userId marks an entry operator[] has just made, so a first score is kept even
        // if it is zero or negative. After that only a higher one replaces it: 50, 40, 70 leaves
        // 50, 50, 70. A lower score still answers true.
        if (best.userId.empty() || score > best.value) best = {profileName_, score, 1, tag};
    }
    answers_.Post([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

void LocalGamesServicesSdk::LoadScores(const std::string& leaderboardId, LeaderboardStart /*start*/, int rowCount,
                                       LeaderboardCollection /*collection*/, LeaderboardTimeSpan /*timeSpan*/,
                                       ScoresCallback done)
{
    // The only player on a desktop is the local one.
    LeaderboardScoreData data;
    data.leaderboardId = leaderboardId;
    data.valid = authenticated_;
    auto it = bestScores_.find(leaderboardId);
    // Signed out, the answer is invalid and has no rows; signed in with no score yet, it is valid
    // and empty. The row is copied now, so a score reported before the answer is delivered does
    // not show in it.
    if (data.valid && rowCount > 0 && it != bestScores_.end()) data.scores.push_back(it->second);
    answers_.Post([done = std::move(done), data = std::move(data)] {
        if (done) done(data);
    });
}

// The order decides which reason the caller sees: setup first, then sign-in, then the name. A bad
// name given while signed out is therefore reported as AuthenticationError.
SavedGameRequestStatus LocalGamesServicesSdk::Refusal(const std::string& filename) const
{
    if (!initialized_ || !activated_ || !configuration_.savedGamesEnabled) return SavedGameRequestStatus::InternalError;
    if (!authenticated_) return SavedGameRequestStatus::AuthenticationError;
    if (!SavedGameName::IsValid(filename)) return SavedGameRequestStatus::BadInputError;
    return SavedGameRequestStatus::Success;
}

fs::path LocalGamesServicesSdk::DataFile(const std::string& filename) const
{
    // The name is joined as it stands, so callers must have had Success from Refusal for it first;
    // that check is what keeps the path inside the folder.
    return cloudFolder_ / (filename + ".save");
}

fs::path LocalGamesServicesSdk::DescriptionFile(const std::string& filename) const
{
    return cloudFolder_ / (filename + ".description");
}

void LocalGamesServicesSdk::OpenWithAutomaticConflictResolution(const std::string& filename, DataSource /*source*/,
                                                                ConflictResolutionStrategy /*strategy*/,
                                                                OpenCallback done)
{
    // One copy per saved game on a desktop: there is never a conflict to resolve.
    SavedGameMetadata game;
    SavedGameRequestStatus status = Refusal(filename);
    if (status == SavedGameRequestStatus::Success) {
        if (!FolderReady()) {
            status = SavedGameRequestStatus::InternalError;
        } else {
            game.filename = filename;
            game.isOpen = true;
            // Neither file has to exist: a game that was never saved opens successfully with an
            // empty description.
            game.description = ReadDescription(DescriptionFile(filename));
        }
    }
    if (status == SavedGameRequestStatus::BadInputError)
        EngineLog::Error("The saved-game name \"" + filename +
                         "\" is refused: a name is 1 to 100 of A-Z a-z 0-9 - . _ ~ and does not begin with a dot");
    else if (status != SavedGameRequestStatus::Success)
        DebugLog("cannot open saved game \"" + filename + "\"");
    answers_.Post([done = std::move(done), status, game = std::move(game)] {
        if (done) done(status, game);
    });
}

void LocalGamesServicesSdk::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                         std::vector<uint8_t> bytes, OpenCallback done)
{
    SavedGameMetadata result = game;
    SavedGameRequestStatus status = Refusal(game.filename);
    // Refusal runs again because the player may have signed out since the open, and metadata that
    // did not come from a successful open is turned away.
    if (status == SavedGameRequestStatus::Success && !game.isOpen) status = SavedGameRequestStatus::BadInputError;
    if (status == SavedGameRequestStatus::Success) {
        std::string why;
        // The description first: a sync tool may carry the two files over apart, and another device that
        // sees a new description beside old bytes is offered them, where old words beside new bytes could
        // pass another device's copy off as its own older one.
        bool written = true;
        // An update without a description leaves the existing description file untouched.
        if (update.description) {
            written = WriteWholeFile(DescriptionFile(game.filename), update.description->data(),
                                     update.description->size(), why);
            if (written) result.description = *update.description;
        }
        // If the description could not be written the data is not attempted, so the old bytes stay
        // as they were.
        if (written) written = WriteWholeFile(DataFile(game.filename), bytes.data(), bytes.size(), why);
        if (!written) {
            EngineLog::Error("Cannot write the saved game " + DataFile(game.filename).string() + ": " + why);
            status = SavedGameRequestStatus::InternalError;
        }
    }
    answers_.Post([done = std::move(done), status, result = std::move(result)] {
        if (done) done(status, result);
    });
}

void LocalGamesServicesSdk::ReadBinaryData(const SavedGameMetadata& game, ReadCallback done)
{
    std::vector<uint8_t> bytes;
    SavedGameRequestStatus status = Refusal(game.filename);
    if (status == SavedGameRequestStatus::Success && !game.isOpen) status = SavedGameRequestStatus::BadInputError;
    if (status == SavedGameRequestStatus::Success) {
        const fs::path file = DataFile(game.filename);
        std::error_code error;
        // No file at all is a new game and answers Success with no bytes. Anything present but
        // unreadable, even a dangling link, must answer InternalError, or the caller would mistake
        // an existing save for a fresh start.
        if (fs::symlink_status(file, error).type() != fs::file_type::not_found) {
            std::string text, why;
            if (ReadWholeFile(file, text, why, kMaxSaveBytes)) {
                bytes.assign(text.begin(), text.end());
            } else {
                EngineLog::Error("Cannot read the saved game " + file.string() + ": " + why);
                status = SavedGameRequestStatus::InternalError;
            }
        }
    }
    answers_.Post([done = std::move(done), status, bytes = std::move(bytes)] {
        if (done) done(status, bytes);
    });
}

bool LocalGamesServicesSdk::IsConflictCopy(const std::string& filename, const std::string& file, std::string* stem)
{
    constexpr std::string_view kExtension = ".save";
    // The length test rules out the saved game's own file and makes sure the name and the
    // extension do not overlap, which keeps the subtraction below from wrapping.
    if (file.size() <= filename.size() + kExtension.size() || !file.starts_with(filename) ||
        !file.ends_with(kExtension))
        return false;
    // Only the part between name and extension is searched, so a game whose own name contains
    // "conflict" does not match by that alone. For "slot" and "slot.sync-conflict-1.save" it is 25
    // - 4 - 5 = 16 characters, ".sync-conflict-1". Lower-casing also accepts "Conflict".
    std::string middle = file.substr(filename.size(), file.size() - filename.size() - kExtension.size());
    for (char& c : middle) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (middle.find("conflict") == std::string::npos) return false;
    if (stem) *stem = file.substr(0, file.size() - kExtension.size());
    return true;
}

void LocalGamesServicesSdk::ReadConflictCopies(const SavedGameMetadata& game, ConflictsCallback done)
{
    std::vector<SavedGameConflict> copies;
    if (Refusal(game.filename) == SavedGameRequestStatus::Success && game.isOpen) {
        std::vector<std::string> names;
        std::error_code error;
        // A listing error ends the loop instead of throwing, and the names gathered so far are
        // still used. The callback carries no status, so a refused request looks the same as
        // having no copies.
        for (fs::directory_iterator it(cloudFolder_, error), end; !error && it != end; it.increment(error)) {
            const std::string name = it->path().filename().string();
            if (IsConflictCopy(game.filename, name)) names.push_back(name);
        }
        std::sort(names.begin(), names.end()); // the same order on every device
        for (const std::string& name : names) {
            // The limit counts copies actually read: with ten names of which two are unreadable,
            // the other eight are all delivered.
            if (copies.size() == kMaxConflictCopies) break;
            std::string stem, text, why;
            // The name is known to match already; this second call is only for the stem, which
            // leads to the copy's own description file.
            IsConflictCopy(game.filename, name, &stem);
            if (!ReadWholeFile(cloudFolder_ / name, text, why, kMaxSaveBytes)) {
                EngineLog::Warning("The conflict copy " + (cloudFolder_ / name).string() + " is not read: " + why);
                continue;
            }
            copies.push_back({stem, ReadDescription(cloudFolder_ / (stem + ".description")),
                              std::vector<uint8_t>(text.begin(), text.end())});
        }
    }
    answers_.Post([done = std::move(done), copies = std::move(copies)] {
        if (done) done(copies);
    });
}

bool LocalGamesServicesSdk::FolderReady() const
{
    std::error_code error;
    if (createFolder_) {
        // A folder that already exists is not an error here, so this can run at each open.
        fs::create_directories(cloudFolder_, error);
        if (error) {
            EngineLog::Error("Cannot create the cloud folder " + cloudFolder_.string() + ": " + error.message());
            return false;
        }
    }
    if (!fs::is_directory(cloudFolder_, error)) {
        EngineLog::Error("The cloud folder " + cloudFolder_.string() +
                         " is not there; play goes on with the record on this device");
        return false;
    }
    // Constructing the iterator opens the folder, which shows that it can be listed and not merely
    // that it exists. ReadConflictCopies drops listing errors silently, so this is where the log
    // gets the reason.
    fs::directory_iterator listing(cloudFolder_, error);
    if (error) {
        EngineLog::Error("The cloud folder " + cloudFolder_.string() + " cannot be read (" + error.message() +
                         "); play goes on with the record on this device");
        return false;
    }
    return true;
}

void LocalGamesServicesSdk::DebugLog(const std::string& text) const
{
    // The switch silences only these progress notes; errors and warnings go to EngineLog directly.
    if (debugLog_) EngineLog::Info("Local games services: " + text);
}
