#pragma once
#include "core/RecordBounds.h"
#include "core/records/User.h"
#include "platform/ScopedStatic.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IPreferenceStore;

// Moving the player's progress to and from a file: the export is the save text itself (the compact
// ASCII JSON of the store), and an import goes through the same reader and repair pass as a local load.
// Nothing in a file's contents ever names a path: exports are written into the data folder's export
// folder under a name the game makes (or the command line gives, without a folder part).
class SaveTransfer {
public:
    static constexpr const char* kExportFolderName = "exports";
    // The record an import replaced (older copies under "USER.beforeimport.1", ...).
    static constexpr const char* kReplacedKey = "USER.beforeimport";
    // A save text is a few hundred kilobytes at most; anything bigger is not one.
    static constexpr std::uintmax_t kMaxBytes = RecordBounds::kMaxTextBytes;

    // What the confirmation shows of a record.
    struct Summary {
        int level = 0;
        double coins = 0;
        std::string chapter; // the family of the dungeon's boss, "Slime", ...
        std::string savedAt; // the record's last exit, local date and time
    };

    // An import file that was read and checked. `error` says why it cannot be imported; empty when it can.
    struct Checked {
        std::string error;    // in English, for the log and the command line
        std::string errorKey; // the text key of the reason, for the settings panel
        User user;            // the repaired record
        std::string text;     // its save text, what an import stores
        Summary summary;
        // What the repair changed (RecordBounds: lists cut to their limits, numbers the game cannot use);
        // when anything, the file's text is kept under RuntimeDB::kRepairedKey with the import.
        std::vector<std::string> repairs;
        std::string textRead;
        bool ok() const { return error.empty(); }
    };

    // The export folder of a data folder.
    static std::filesystem::path ExportFolder(const std::filesystem::path& dataFolder)
    {
        return dataFolder / kExportFolderName;
    }

    static Summary Summarise(const User& user);
    // Refuses an empty text, one that is not UTF-8, not JSON, not an object, an object without the
    // record's members or with members of the wrong type, and a record whose tutorial is not finished
    // (the repair pass would start it again from a fresh record).
    static Checked CheckText(std::string_view text);
    // CheckText of a file's bytes; a missing, unreadable or over-large (kMaxBytes) file is refused first.
    static Checked ReadFile(const std::filesystem::path& file);

    // "blockmerge-save-YYYYMMDD-HHMMSS.json" at the device's local time.
    static std::string ExportName();
    // A plain file name: not empty, no folder part, not "." or "..".
    static bool IsPlainName(const std::string& name);
    // Writes `text` to <folder>/<name> (folder created if needed) through a temporary file, so that a
    // failed write leaves no half file. Throws std::runtime_error with the reason.
    static std::filesystem::path WriteExport(const std::string& text, const std::filesystem::path& folder,
                                             const std::string& name);
    // The export whose name sorts last (names carry their time), if any.
    static std::optional<std::filesystem::path> NewestExport(const std::filesystem::path& folder);

    // The record's save text as the store holds it: the stored text read and repaired (boosts kept as
    // saved). Nothing when there is no readable record. Used without a running game.
    static std::optional<std::string> StoredText(const IPreferenceStore& store);
    // Puts a checked import into the store: the text it replaces goes to kReplacedKey first. Used without
    // a running game. Throws what the store throws; nothing is replaced when keeping the old text failed.
    static void StoreImport(IPreferenceStore& store, const Checked& checked);

    // In the running game: keeps the stored text under kReplacedKey, copies the record into the one in
    // use (in place) and saves. False, and nothing changed, when the old text could not be kept.
    static bool InstallInGame(Checked checked);

    // Where the running game writes its exports; set by the scenes, empty in tests that do not export.
    static inline RunScoped<std::filesystem::path> exportFolder;
};
