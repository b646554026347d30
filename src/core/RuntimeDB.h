#pragma once
#include "core/JsonReadReport.h"
#include "core/records/User.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ScopedStatic.h"

#include <memory>
#include <string>
#include <vector>

class IPreferenceStore;

// Holds the player record for the whole run and writes it to the preference store under "USER".
// One scene object in the loading scene, kept alive with the start-up object.
class RuntimeDB : public Component {
public:
    static constexpr const char* kUserKey = "USER";
    // Stored text that could not be read is kept here (older copies under "USER.unreadable.1", ...).
    static constexpr const char* kUnreadableKey = "USER.unreadable";
    // A readable record dropped for a fresh one (the tutorial was not finished, as far as the text says)
    // is kept here the same way.
    static constexpr const char* kSetAsideKey = "USER.setaside";
    // A readable record the repair changed (a member of the wrong type, a number the game cannot use, a
    // list over its limit): the text as read is kept here first, the same way.
    static constexpr const char* kRepairedKey = "USER.repaired";
    // At most this many numbered copies under kSetAsideKey: a tutorial interrupted at every start would
    // otherwise add one each time.
    static constexpr int kSetAsideCopies = 3;
    // The local date and time of the last save of the record, beside it.
    static constexpr const char* kSavedAtKey = "USER.savedAt";

    // The record; empty until it is loaded or made. From the end of start-up it always holds one and the
    // object is never replaced: code changes it in place.
    static inline RunScoped<std::unique_ptr<User>> localUser;
    static inline RunScoped<RuntimeDB*> Instance{nullptr};
    // Saving allowed; set once, at the end of start-up.
    static inline RunScoped<bool> savingAllowed{false};
    // The cloud save that follows the local one when the app is paused or resumed; set by the
    // cloud-save manager. Exceptions it throws are logged.
    static inline RunScoped<HandlerSlot<>> saveToCloud;
    // Raised just before the saves that also go to the cloud (pause, resume, autosave), so that what
    // they must carry, such as the exit time, is written first.
    static inline RunScoped<Event<>> OnCheckpointSave;
    // Why the last save that was attempted failed; empty once a save succeeded. The runner's exit status
    // reports the last one of the run.
    static inline RunScoped<std::string> lastSaveError;

    // The save time of the local record that was loaded (LocalSaveTime() then); empty when no local record
    // was kept: none stored, unreadable, set aside, or saved by a version that did not store the time.
    static inline RunScoped<std::string> loadedSaveTime;

    // A record has been taken from the local store or the cloud.
    bool isSaveLoaded = false;

    ~RuntimeDB() override;

    // Writes the record as its JSON text under "USER" when saving is allowed and a record exists.
    // Never throws: a store that refuses the write is logged at error level, the in-memory record stays
    // as it is, and the result is false. True when the store took the text (with the save time, as one
    // batch); it reaches the disk behind the game's back.
    static bool SaveUser();
    // SaveUser(), then waits until the record is on disk; a write that fails there counts as a failed save.
    static bool SaveUserToDisk();

    // One player action, one write: while a batch lives, SaveUser() only notes that a save is due (and
    // answers true); the outermost batch saves once as it ends. A drop's merge, its new mob, the coin rate
    // and the counters thus reach the store together.
    class SaveBatch {
    public:
        SaveBatch() { ++batchDepth; }
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
    };

    // Reads, repairs and installs the stored record, resets its boosts, marks the holder as loaded, then
    // asks for a save. Bytes that are not UTF-8 read as U+FFFD. Text that cannot be read as a record, or
    // is longer than RecordBounds::kMaxTextBytes, is copied to kUnreadableKey and treated like a missing
    // record: nothing is installed, so start-up tries the cloud copy. A record dropped by the tutorial
    // rule is copied to kSetAsideKey first, one the repair changed to kRepairedKey. Each warns in the
    // engine log.
    static void LoadLocalUser();

    // The repair pass after a local load: the record to use, which is the given one repaired or, when the
    // tutorial was not completed, a fresh one. `report` says which members held no value (were null).
    static User ProcessNullFields(User user, const JsonReadReport& report);
    // The tutorial rule of the repair pass: false when the record must be dropped for a fresh one.
    static bool PassesTutorialTest(const User& user, const JsonReadReport& report);
    // The rest of the repair pass, for a record from any source: members without a value get their fresh
    // one, the transition strip its four cells, every upgrade entry the record lacks comes back fresh, and
    // the record is held to RecordBounds. Returns a note for each change of a value the text held (a null
    // is not one: the game writes null itself); none when only gaps were filled.
    static std::vector<std::string> RepairMembers(User& user, const JsonReadReport& report);
    // The notes as one line for the log: the first few, and how many more.
    static std::string JoinNotes(const std::vector<std::string>& notes);

    // Keeps `text` under `key` before it is replaced; an older different copy moves to the first free
    // numbered key ("<key>.1", ...). A copy already there is not stored twice. Never throws: false when the
    // store refused (logged).
    // With `maxCopies` above 0 there are at most that many numbered keys: once they are all taken, the
    // last one is overwritten, so the first copies and the newest two stay.
    static bool KeepText(const std::string& key, const std::string& text, int maxCopies = 0);
    // The same in a given store (the runner's, without a running game).
    static bool KeepTextIn(IPreferenceStore& store, const std::string& key, const std::string& text, int maxCopies = 0);
    // The local date and time of the last save, when known.
    static std::string LocalSaveTime();

    void OnApplicationPause(bool paused) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void ReportSaveError(const std::string& text);
    // The write itself, batch or not.
    static bool WriteUser();

    // How many SaveBatch objects live now, and whether one of them holds back a save.
    static inline RunScoped<int> batchDepth{0};
    static inline RunScoped<bool> batchSaveDue{false};
};
