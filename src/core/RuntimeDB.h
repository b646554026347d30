#pragma once
#include "core/JsonReadReport.h"
#include "core/records/User.h"
#include "platform/Component.h"
#include "platform/Event.h"

#include <memory>
#include <string>

// Holds the player record for the whole run and writes it to the preference store under "USER".
// One scene object in the loading scene, kept alive with the start-up object.
class RuntimeDB : public Component {
public:
    static constexpr const char* kUserKey = "USER";
    // Stored text that could not be read is kept here (older copies under "USER.unreadable.1", ...).
    static constexpr const char* kUnreadableKey = "USER.unreadable";

    // The record; empty until it is loaded or made. From the end of start-up it always holds one and the
    // object is never replaced: code changes it in place.
    static inline std::unique_ptr<User> localUser;
    static inline RuntimeDB* Instance = nullptr;
    // Saving allowed; set once, at the end of start-up.
    static inline bool canDebug = false;
    // Set by a successful games-services sign-in; nothing reads it.
    static inline bool isSignedIn = false;
    // The cloud save that follows the local one when the app is paused or resumed; set by the
    // cloud-save manager. Exceptions it throws are logged.
    static inline HandlerSlot<> saveToCloud;
    // Raised just before the saves that also go to the cloud (pause, resume, autosave), so that what
    // they must carry, such as the exit time, is written first.
    static inline Event<> OnCheckpointSave;

    // A record has been taken from the local store or the cloud.
    bool isSaveLoaded = false;

    ~RuntimeDB() override;

    // Writes the record as its JSON text under "USER" when saving is allowed and a record exists.
    // Never throws: a store that refuses the write is logged at error level, the in-memory record stays
    // as it is, and the result is false. True when the text was written.
    static bool SaveUser();

    // Reads, repairs and installs the stored record, resets its boosts, marks the holder as loaded, then
    // asks for a save. Text that cannot be read as a record is first copied to kUnreadableKey (it is never
    // lost) and a fresh record takes its place, with a warning in the engine log.
    static void LoadLocalUser();

    // The repair pass after a local load: the record to use, which is the given one repaired or, when the
    // tutorial was not completed, a fresh one. `report` says which members held no value (were null).
    static User ProcessNullFields(User user, const JsonReadReport& report);

    void OnApplicationPause(bool paused) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void KeepUnreadableText(const std::string& text, const JsonReadReport& report);
    static void ReportSaveError(const std::string& text);
};
