#pragma once
#include "core/MonoSingleton.h"
#include "core/records/User.h"
#include "platform/Event.h"
#include "platform/GamesServicesSdk.h"
#include "platform/ScopedStatic.h"
#include "services/GamesServiceError.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Turns the record into the bytes of the saved game and back, and commits and reads the saved game.
// Also serves as RuntimeDB's cloud save on pause and resume.
//
// Nothing is committed before this run has read the cloud copy (or found that there is none): a read that
// failed, timed out or never happened must not let the record in use overwrite a good copy. Each save
// request until then reads the copy again instead. A copy that differs from the record in use is offered
// to the player (CloudCopyChoice) when another device wrote it or it was saved later than the record was,
// and commits wait for the answer; this device's own older copy is kept under CloudCopyChoice's backup key
// before it is committed over. Conflict copies a sync tool left beside the copy are offered the same way.
class CloudSaveManager : public MonoSingleton<CloudSaveManager> {
public:
    // An unreadable cloud text is kept here before it is committed over.
    static constexpr const char* kUnreadableCloudKey = "USER.cloud.unreadable";
    // The fingerprint of the last text this computer committed: a cloud copy that is that text is this
    // computer's own, whatever its description says.
    static constexpr const char* kLastCommittedKey = "CloudLastCommitted";
    // A read not answered within this many real seconds is asked again at the next save.
    static constexpr double kLoadAnswerSeconds = 30;

    enum class CloudCopy {
        Unknown,       // not read yet, or the read failed: nothing is committed
        Known,         // read (or found empty) and settled: commits go ahead
        ChoicePending, // the player has to choose between two copies: nothing is committed
    };

    Event<SavedGameRequestStatus> OnSave;
    Event<SavedGameRequestStatus> OnLoad;

    // The computer's name, written into each copy's description.
    std::string deviceName;
    // Where the copy lives, as the settings panel shows it.
    std::string location;

    // Commits asked for and not answered yet, across the run; the exit waits a little for them.
    static inline RunScoped<int> pendingCommits{0};

    // The text stored under "USER" (a fresh record's text when there is none), one byte per character.
    static std::vector<uint8_t> SerializeState();
    // A fresh record for no bytes; otherwise the record read from the text (fresh members where it has
    // none), repaired like a local one (without the tutorial rule) and with its boosts at rest.
    static User DeserializeState(const std::vector<uint8_t>& bytes);

    void SaveToCloud(std::function<void(GamesServiceError)> errorCallback = nullptr);
    void LoadFromCloud(std::function<void(GamesServiceError)> errorCallback);

    void OnSaveResponse(SavedGameRequestStatus status, const SavedGameMetadata& game);
    void SaveCallback(SavedGameRequestStatus status, const SavedGameMetadata& game);
    // The same, knowing what was committed.
    void Committed(SavedGameRequestStatus status, const std::vector<uint8_t>& bytes);
    void OnLoadResponse(SavedGameRequestStatus status, const SavedGameMetadata& game);
    void LoadCallback(SavedGameRequestStatus status, const std::vector<uint8_t>& bytes);

    // Installs a record that a cloud load produced, unless start-up has already taken one: the record in
    // use is never replaced by an answer that came too late. True when installed.
    static bool InstallLoadedRecord(User user);

    CloudCopy cloudCopy() const { return cloudCopy_; }
    bool LoadPending() const { return loadPending_; }
    // False from a read of the cloud that failed until one succeeds.
    bool Reachable() const { return reachable_; }
    // The player has answered the choice: commits go ahead from the next save.
    void CopyDecided() { Settled(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A cloud copy read while a record is in use already.
    void CompareWithRecordInUse(const std::vector<uint8_t>& bytes);
    // The conflict copies that differ from the record in use and were not answered before are offered.
    void OfferConflictCopies(const std::vector<SavedGameConflict>& copies, const std::vector<uint8_t>& cloudBytes);
    // The read of the copy and its conflict copies is complete.
    void AllRead(const std::vector<uint8_t>& bytes, const std::vector<SavedGameConflict>& copies);
    void Settled();
    // A step of the load that did not succeed ends the load: the folder counts as unreachable.
    bool LoadFailed(SavedGameRequestStatus status, const IGamesServicesSdk* sdk);

    CloudCopy cloudCopy_ = CloudCopy::Unknown;
    bool loadPending_ = false;
    bool reachable_ = true;
    double loadAskedAt_ = 0;
    bool heldBackSaid_ = false; // the warning about held-back commits is given once per state
    std::string openedDescription_;
};
