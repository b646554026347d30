#pragma once
#include "platform/PreferenceStore.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class PreferenceWriter;

// The desktop preference store: one SQLite file in the data folder, one row a key. WAL journal with
// synchronous=NORMAL. Changes are written behind the caller's back (PreferenceWriter): each write is one
// atomic transaction that survives a crash of the game, and the main thread never waits for the disk.
// Reads see the changes that are still waiting first. The destructor flushes.
//
// A prefs.sqlite3 that is not a readable database is moved aside as prefs.sqlite3.corrupt (then
// .corrupt.1, .corrupt.2, ...; its -wal and -shm go along) with a warning in the engine log, and a fresh
// store with the entries that could still be read takes its place: the old bytes are kept for a
// maintainer, never deleted. The fresh store is built beside it first (prefs.sqlite3.salvage) and
// renamed into place once complete, so a death midway loses nothing: the next opening finishes or
// repeats the salvage. A store without a record beside a .corrupt copy (left by an earlier version)
// takes the entries it lacks from the newest copy. Any other failure to open, read or write throws
// PreferenceStoreError with the file name and SQLite's reason.
class SqlitePreferenceStore : public IPreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";
    static constexpr const char* kSalvageSuffix = ".salvage";
    // The key whose absence makes a store look like one a salvage was cut short for.
    static constexpr const char* kRecordKey = "USER";

    // `freeSpace` tells the writer how full the disk is (PreferenceWriter); empty: ask the file system.
    explicit SqlitePreferenceStore(const std::filesystem::path& dataFolder,
                                   std::function<std::optional<std::uint64_t>()> freeSpace = {});
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool HasKey(const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void Flush() override;

    const std::filesystem::path& FilePath() const { return file_; }
    // Where a corrupt file was moved at opening; empty when none was.
    const std::filesystem::path& RecoveredFrom() const { return movedAside_; }
    // The worker that writes the changes and checkpoints the log.
    PreferenceWriter& Writer() const { return *writer_; }

protected:
    void BeginBatch() override;
    void EndBatch() override;

private:
    enum class OpenResult { Ready, Corrupt };

    using Entries = std::vector<std::pair<std::string, std::string>>;

    OpenResult TryOpen(Entries& salvaged);
    int CheckIntegrity();
    static Entries ReadableEntries(sqlite3* db);
    void MoveCorruptFileAside();
    void FinishInterruptedSalvage();
    void BuildSalvagedStore(const std::filesystem::path& salvage, const Entries& entries);
    void SalvageAgainIfEmpty();
    void Close();
    sqlite3_stmt* Prepare(const char* sql);
    void Execute(const char* sql);
    [[noreturn]] void Fail(const std::string& what, int code);
    void Check(int rc, int expected, const std::string& what) const;

    std::filesystem::path file_;
    std::filesystem::path movedAside_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr; // reads go through this connection, on the caller's thread
    std::function<std::optional<std::uint64_t>()> freeSpace_;
    std::unique_ptr<PreferenceWriter> writer_;
};
