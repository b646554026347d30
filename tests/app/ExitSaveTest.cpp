/*
 * Checks that a run's last save reaches the disk and the cloud copy, and that a failed one shows
 * in the exit code. The fixture starts the whole app through RunApp and reads its files back
 * afterwards. One test blocks the database from a second connection; the last calls FinishExitSave
 * directly with a store that cannot flush.
 */
#include "app/ExitSave.h"
#include "app/App.h"
#include "app/ExitCode.h"
#include "core/RuntimeDB.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/headless/HeadlessBackend.h"
#include "services/GamesServicesConfiguration.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sqlite3.h>
#include <sstream>

namespace {
// The real game in-process on the headless clock, everything on disk inside a temporary folder.
class ExitSaveTest : public ::testing::Test {
protected:
    int Run(double seconds)
    {
        // Clears the text of the run before, so err describes this run alone. The data folder is
        // kept, so later runs in a test continue from the same store.
        out.str("");
        err.str("");
        std::ostringstream length;
        length << seconds;
        return RunApp(
            {"--headless", "--data-dir", data.string(), "--seconds", length.str(), "--seed", "3", "--lang", "en"}, out,
            err);
    }
    std::string Stored()
    {
        // Opens the store anew, so the result comes from the disk and not from the finished run's
        // memory. A missing key reads as an empty string.
        SqlitePreferenceStore store(data);
        return store.GetString(RuntimeDB::kUserKey).value_or("");
    }
    std::string CloudCopy()
    {
        // A missing file also reads as an empty string, because the stream fails to open.
        std::ifstream in(data / "cloud" / (std::string(GamesServicesConfiguration::kCloudSaveName) + ".save"),
                         std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TempFolder dir;
    // Built from dir, which must stay declared above it: members are initialised in order of
    // declaration.
    std::filesystem::path data = dir / "data";
    LogCapture log;
    std::ostringstream out, err;
};
} // namespace

TEST_F(ExitSaveTest, TheExitSaveReachesTheCloudBeforeTheRunEnds)
{
    ASSERT_EQ(Run(2), ExitCode::kOk) << err.str();
    // Without this check, two missing saves would compare equal below.
    ASSERT_FALSE(Stored().empty());
    EXPECT_EQ(CloudCopy(), Stored()) << "well before the first autosave";
    EXPECT_GT(std::filesystem::file_size(data / "blockmerge.log"), 0u) << "the engine log, for reports";
}

TEST_F(ExitSaveTest, AFinalSaveThatFailsIsTheRunsExitStatus)
{
    // This run leaves a working store behind for the second connection to lock.
    ASSERT_EQ(Run(1), ExitCode::kOk) << err.str();
    // Another program holds the store's write lock for the whole next run: no save can be made.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((data / "prefs.sqlite3").c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_EQ(Run(1), ExitCode::kFailure);
    const std::string message = err.str();
    // One line break means the failure is reported as a single line.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find("the game could not be saved"), std::string::npos) << message;

    // The lock has to go before the last run, which shows that the failure left the store usable.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(Run(1), ExitCode::kOk) << "the lock is gone: saving works again\n" << err.str();
}

// Changes of the last frames may still be on their way to the disk when the run ends.
TEST(FinishExitSave, ChangesThatCannotReachTheDiskMakeTheExitAFailure)
{
    class UnflushableStore : public MemoryPreferenceStore {
    public:
        // Throws on flushing alone; reads and writes still work in memory.
        void Flush() override { throw PreferenceStoreError("disk full"); }
    } store;
    HeadlessBackend backend;
    LogCapture log;
    // The engine gets a pointer to the store, so the store is declared first and outlives it.
    Engine engine(backend, EngineServices{&store, nullptr, nullptr});
    std::ostringstream err;

    // The save step itself reports success, so the failure can come only from the flush.
    EXPECT_EQ(FinishExitSave(
                  engine, [] { return true; }, err),
              ExitCode::kFailure);
    EXPECT_EQ(err.str(), "blockmerge: the game could not be saved: disk full\n");
}
