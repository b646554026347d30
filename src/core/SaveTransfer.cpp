/*
 * Turns a saved record into an export file and an import file back into a record. An import runs
 * from ReadFile through CheckText, which validates, repairs and rewrites the text into a Checked
 * value; StoreImport then puts that value into a preference store, or InstallInGame copies it over
 * the record in use. Both keep the text being replaced before they overwrite it, and both turn
 * away a refused Checked. Exports go the other way: StoredText supplies the text, ExportName a
 * name that sorts by time, and WriteExport the finished file.
 */
#include "core/SaveTransfer.h"

#include "core/EnumExtensions.h"
#include "core/LocalDateTime.h"
#include "core/RuntimeDB.h"
#include "core/UserJson.h"
#include "core/Utf8.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// The members every save text has at its root, as objects.
constexpr const char* kRootObjects[] = {"currency", "userProgress"};

// Sets just the two error fields. A filled `error` makes ok() false, and the user, text and
// repairs stay at their defaults.
SaveTransfer::Checked Refused(const char* reasonKey, std::string reason)
{
    SaveTransfer::Checked checked;
    checked.error = std::move(reason);
    checked.errorKey = reasonKey;
    return checked;
}

// The family part of a mob id ("Slime" of "SlimeThird"); the id itself when no tier name ends it.
std::string FamilyOf(const std::string& id)
{
    for (const auto& tier : EnumExtensions::Entries<MobTier>()) {
        const std::string_view name = tier.name;
        // The size test leaves at least one character for the family, so an id that is nothing but
        // a tier name comes back whole.
        if (tier.value == MobTier::None || name.empty() || id.size() <= name.size()) continue;
        if (id.compare(id.size() - name.size(), name.size(), name) == 0) return id.substr(0, id.size() - name.size());
    }
    return id;
}

std::string TwoDigits(int value)
{
    // The format pads to two digits but does not cut longer values; 16 bytes hold any 32-bit int
    // with its sign and terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}
} // namespace

SaveTransfer::Summary SaveTransfer::Summarise(const User& user)
{
    // The values are matched to Summary by position: level, coins, chapter, savedAt. A change in
    // the order of its fields must be made here too.
    return {user.userProgress.Level.userLevel, user.currency.Coins.Value(),
            FamilyOf(user.userProgress.DungeonProgress.Mob._id), user.userProgress.OfflineEarning.lastGameExit};
}

SaveTransfer::Checked SaveTransfer::CheckText(std::string_view text)
{
    // The cheap tests come first, so the size limit is applied before the text is parsed.
    if (text.empty()) return Refused("settings_import_empty", "the file is empty");
    if (text.size() > kMaxBytes) return Refused("settings_import_too_big", "the file is too big to be a save");
    if (!Utf8::IsValid(text)) return Refused("settings_import_not_utf8", "the file is not UTF-8 text");

    // The record reader takes any object, so the shape is checked on its own first.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    // With exceptions turned off in the parse call, bad syntax comes back as a discarded value
    // instead of a throw.
    if (root.is_discarded()) return Refused("settings_import_not_json", "the file is not JSON");
    if (!root.is_object()) return Refused("settings_import_not_a_save", "the file holds JSON, but not a saved game");
    for (const char* key : kRootObjects) {
        auto member = root.find(key);
        if (member == root.end() || !member->is_object())
            return Refused("settings_import_not_a_save",
                           std::string("the file holds JSON, but not a saved game (no \"") + key + "\")");
    }

    JsonReadReport report;
    User user = UserJson::Read(text, report);
    if (!report.Readable())
        return Refused("settings_import_not_a_save", "the file cannot be read as a saved game: " + report.error);
    if (!report.mismatchedMembers.empty())
        return Refused("settings_import_wrong_type",
                       "the saved game has a member of the wrong type: \"" + report.mismatchedMembers.front() + "\"");
    // Tested on the record as read, before RepairMembers fills its gaps; the report still tells
    // which members were null.
    if (!RuntimeDB::PassesTutorialTest(user, report))
        return Refused("settings_import_unfinished",
                       "the saved game has not finished the tutorial, so it would start again from nothing");
    Checked checked;
    checked.repairs = RuntimeDB::RepairMembers(user, report);
    // The original text is kept just when the repair changed a value. Gaps that were merely filled
    // leave no note and so no copy.
    if (!checked.repairs.empty()) checked.textRead = std::string(text);
    // The text and the summary are both made from the repaired record, and must be made before the
    // move below empties it.
    checked.text = UserJson::Write(user);
    checked.summary = Summarise(user);
    checked.user = std::move(user);
    return checked;
}

SaveTransfer::Checked SaveTransfer::ReadFile(const fs::path& file)
{
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return Refused("settings_import_unreadable", "there is no file " + file.string());
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) return Refused("settings_import_unreadable", "cannot read " + file.string() + ": " + ec.message());
    // Checked before the buffer is allocated, so a huge file costs no memory.
    if (size > kMaxBytes) return Refused("settings_import_too_big", "the file is too big to be a save (over 4 MB)");
    std::ifstream in(file, std::ios::binary);
    if (!in) return Refused("settings_import_unreadable", "cannot open " + file.string());
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A short read, such as from a file that shrank after its size was taken, is refused rather
    // than checked in part. An empty file passes here and is refused by CheckText.
    if (in.gcount() != static_cast<std::streamsize>(text.size()))
        return Refused("settings_import_unreadable", "cannot read " + file.string());
    return CheckText(text);
}

std::string SaveTransfer::ExportName()
{
    // tm_year counts from 1900 and tm_mon from 0. Fixed-width fields make name order time order,
    // which NewestExport relies on: 5 March 2024, 07:08:09 gives
    // "blockmerge-save-20240305-070809.json".
    const std::tm now = LocalDateTime::Now();
    return "blockmerge-save-" + std::to_string(now.tm_year + 1900) + TwoDigits(now.tm_mon + 1) +
           TwoDigits(now.tm_mday) + "-" + TwoDigits(now.tm_hour) + TwoDigits(now.tm_min) + TwoDigits(now.tm_sec) +
           ".json";
}

bool SaveTransfer::IsPlainName(const std::string& name)
{
    // Both slash styles are refused on every platform, and so is an embedded null character, at
    // which the system would end the name.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

fs::path SaveTransfer::WriteExport(const std::string& text, const fs::path& folder, const std::string& name)
{
    if (!IsPlainName(name)) throw std::runtime_error("an export name must be a plain file name, not '" + name + "'");
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw std::runtime_error("cannot create " + folder.string() + ": " + ec.message());
    const fs::path target = folder / name;
    // Placed in the target's own folder so the rename stays within one file system. Its ".partial"
    // extension also keeps NewestExport from picking it up.
    const fs::path partial = folder / (name + ".partial");
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closed before the test, because buffered bytes may fail to be written only at this
        // point.
        out.close();
        if (!out) {
            fs::remove(partial, ec);
            throw std::runtime_error("cannot write " + target.string());
        }
    }
    // An existing file with the target name is replaced, and not before the new content is
    // complete.
    fs::rename(partial, target, ec);
    if (ec) {
        fs::remove(partial, ec);
        throw std::runtime_error("cannot write " + target.string());
    }
    return target;
}

std::optional<fs::path> SaveTransfer::NewestExport(const fs::path& folder)
{
    std::error_code ec;
    std::optional<fs::path> newest;
    // A missing folder sets `ec` and ends the loop at once, so the result is empty rather than an
    // exception.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        if (path.extension() != ".json" || !it->is_regular_file(ec)) continue;
        if (!newest || path.filename() > newest->filename()) newest = path;
    }
    return newest;
}

std::optional<std::string> SaveTransfer::StoredText(const IPreferenceStore& store)
{
    const std::optional<std::string> stored = store.GetString(RuntimeDB::kUserKey);
    if (!stored) return std::nullopt;
    JsonReadReport report;
    // Invalid bytes are replaced here, whereas CheckText refuses them. The store is left
    // untouched: the repair works on a copy.
    User user = UserJson::Read(Utf8::ReplaceInvalid(*stored), report);
    if (!report.Readable()) return std::nullopt;
    RuntimeDB::RepairMembers(user, report);
    return UserJson::Write(user);
}

void SaveTransfer::StoreImport(IPreferenceStore& store, const Checked& checked)
{
    if (!checked.ok()) throw std::logic_error("an import that was refused cannot be stored");
    {
        // The inner scope ends the batch before Flush is called.
        PreferenceBatch together(store);
        // Both copies are made before the record's key is written, so a throw from either leaves
        // the current record in place. An empty store has nothing to keep.
        if (auto current = store.GetString(RuntimeDB::kUserKey))
            if (!RuntimeDB::KeepTextIn(store, kReplacedKey, *current))
                throw std::runtime_error(std::string("cannot keep the current record under \"") + kReplacedKey + "\"");
        if (!checked.repairs.empty() && !RuntimeDB::KeepTextIn(store, RuntimeDB::kRepairedKey, checked.textRead))
            throw std::runtime_error(std::string("cannot keep the file's text under \"") + RuntimeDB::kRepairedKey +
                                     "\"");
        store.SetString(RuntimeDB::kUserKey, checked.text);
        store.SetString(RuntimeDB::kSavedAtKey, LocalDateTime::NowText());
    }
    store.Flush();
}

bool SaveTransfer::InstallInGame(Checked checked)
{
    if (!checked.ok() || !RuntimeDB::localUser) return false;
    // The kept text is written from the record in memory, so it includes progress made since the
    // last save.
    if (!RuntimeDB::KeepText(kReplacedKey, UserJson::Write(*RuntimeDB::localUser))) return false;
    if (!checked.repairs.empty()) {
        if (!RuntimeDB::KeepText(RuntimeDB::kRepairedKey, checked.textRead)) return false;
        EngineLog::Warning(std::string("The imported saved game was repaired; the file's text is kept under \"") +
                           RuntimeDB::kRepairedKey + "\": " + RuntimeDB::JoinNotes(checked.repairs));
    }
    *RuntimeDB::localUser = std::move(checked.user);
    // Boosts are reset as after a local load; the imported ones do not carry over.
    RuntimeDB::localUser->userProgress.UserBuffs.SetDefault();
    EngineLog::Warning(std::string("A saved game was imported; the record it replaced is kept under \"") +
                       kReplacedKey + "\"");
    RuntimeDB::SaveUser();
    return true;
}
