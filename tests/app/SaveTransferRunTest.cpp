/*
 * Runs the export and import of a saved game through RunApp against a SQLite store in a temporary
 * folder. A test may seed the store first, then runs the program and compares the exit status, the
 * printed text and the records left behind. The store is opened afresh for each of these steps, so
 * the checks see what was saved, not what an object still holds in memory.
 */
#include "app/App.h"
#include "core/FixedLocalTime.h"
#include "core/LateGameUser.h"
#include "core/RuntimeDB.h"
#include "core/SaveTransfer.h"
#include "core/UserJson.h"
#include "platform/ScopedStatic.h"
#include "platform/SqlitePreferenceStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {
class SaveTransferRunTest : public ::testing::Test {
protected:
    // Reset on both sides, so statics left by an earlier test do not reach this one and its own do
    // not reach the next.
    SaveTransferRunTest() { ScopedStatics::ResetAll(); }
    ~SaveTransferRunTest() override { ScopedStatics::ResetAll(); }

    int Run(std::vector<std::string> args)
    {
        // Emptied first, so the text checked after a run comes from that run alone.
        out.str("");
        err.str("");
        args.push_back("--data-dir");
        args.push_back(data.Path().string());
        return RunApp(args, out, err);
    }
    void Store(const std::string& text)
    {
        SqlitePreferenceStore store(data.Path());
        store.SetString(RuntimeDB::kUserKey, text);
    }
    std::map<std::string, std::string> Stored()
    {
        SqlitePreferenceStore store(data.Path());
        std::map<std::string, std::string> values;
        // A missing key gets no entry, which lets a test tell an absent record from an empty one.
        for (const char* key : {RuntimeDB::kUserKey, SaveTransfer::kReplacedKey})
            if (auto value = store.GetString(key)) values[key] = *value;
        return values;
    }
    std::filesystem::path File(const std::string& name, const std::string& bytes)
    {
        const auto path = files / name;
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the path is used.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    FixedLocalTime clock; // fresh records are made at a fixed time, never the wall clock's
    TempFolder data, files;
    std::ostringstream out, err;
};
} // namespace

TEST_F(SaveTransferRunTest, ExportThenImportElsewhereGivesTheSameRecord)
{
    User user = LateGameUser();
    user.userProgress.UserBuffs = UserBuffs{};
    const std::string text = UserJson::Write(user);
    Store(text);
    ASSERT_EQ(Run({"--export", "late.json"}), 0) << err.str();
    const auto exported = data / "exports" / "late.json";
    EXPECT_EQ(out.str(), exported.string() + "\n");

    // A different record is put in place first; otherwise the import could do nothing and the
    // comparison with the exported text would still pass. This record must then turn up under
    // kReplacedKey.
    Store(UserJson::Write(User{}));
    ASSERT_EQ(Run({"--import", exported.string()}), 0) << err.str();
    EXPECT_NE(out.str().find("level 57"), std::string::npos) << out.str();
    EXPECT_EQ(Stored()[RuntimeDB::kUserKey], text);
    EXPECT_EQ(Stored()[SaveTransfer::kReplacedKey], UserJson::Write(User{}));
}

TEST_F(SaveTransferRunTest, ABadImportExitsOneWithTheReasonAndChangesNothing)
{
    const std::string current = UserJson::Write(LateGameUser());
    Store(current);
    // Each row fails for a different reason, from no bytes at all to valid JSON of the wrong
    // shape. The last file is named but not created.
    const std::pair<std::filesystem::path, const char*> bad[] = {
        {File("empty.json", ""), "empty"},        {File("binary.json", "\x89PNG\r\n\x1a\n\xff"), "not UTF-8"},
        {File("text.json", "hello"), "not JSON"}, {File("shape.json", "{\"levels\":[1,2,3]}"), "not a saved game"},
        {files / "missing.json", "no file"},
    };
    for (const auto& [file, reason] : bad) {
        EXPECT_EQ(Run({"--import", file.string()}), 1) << file;
        EXPECT_NE(err.str().find(reason), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("nothing was changed"), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "");
        const auto stored = Stored();
        // The rows share one store, so a write by any of them would break this comparison.
        EXPECT_EQ(stored.at(RuntimeDB::kUserKey), current);
        EXPECT_EQ(stored.count(SaveTransfer::kReplacedKey), 0u) << "nothing written for " << file;
    }
}

TEST_F(SaveTransferRunTest, FlagsAreCheckedBeforeAnythingRuns)
{
    EXPECT_EQ(Run({"--export", "../outside.json"}), 2);
    EXPECT_EQ(Run({"--export", "a.json", "--import", "b.json"}), 2);
    EXPECT_EQ(Run({"--import", "b.json", "--headless", "--seconds", "1"}), 2);
    // The flags are valid this time and the store was never seeded, so the status is 1 for a
    // failed run, not 2 for a refused command line.
    EXPECT_EQ(Run({"--export", "a.json"}), 1) << "no saved game to export";
    EXPECT_NE(err.str().find("no readable saved game"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(data / "exports" / "a.json"));
}
