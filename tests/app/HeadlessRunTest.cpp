/*
 * Runs the whole app in-process from script files and checks three things: the exit status, what
 * went to each stream, and what the save store holds afterwards. The tests share one pattern:
 * write a script or prepare the data folder, call Run, then read the saved value back from disk.
 * Because the store outlives a run, a second Run in the same test carries on from the first one's
 * record. The last test builds its own arguments, since it needs the game and not the demo scene.
 */
#include "app/App.h"
#include "app/ExitCode.h"
#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "scenes/DemoClickCounter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {
// Runs the app in-process on the demo scene, with everything on disk inside a temporary folder.
class HeadlessRunTest : public ::testing::Test {
protected:
    // Each call overwrites the same script.txt, so only the latest text exists and a script must
    // be run before the next one is written. The temporary stream closes at the end of its
    // statement, so the text is on disk before the path is returned.
    std::string Script(const std::string& text)
    {
        std::string path = (dir / "script.txt").string();
        std::ofstream(path) << text;
        return path;
    }

    // The streams are emptied first, so expectations after a second Run see only that run's
    // output.
    int Run(std::vector<std::string> args)
    {
        out.str("");
        err.str("");
        args.insert(args.end(), {"--seed", "7", "--lang", "en", "--demo"});
        return RunApp(args, out, err);
    }

    // The store is a local object, gone before the next Run opens the same folder.
    std::optional<std::string> Saved(const std::string& key)
    {
        SqlitePreferenceStore store(data);
        return store.GetString(key);
    }

    TempFolder dir;
    // Built from dir, so it must stay declared after it. Nothing creates this folder here, which
    // lets a test check that a refused run left it absent.
    std::string data = (dir / "data").string();
    LogCapture log;
    std::ostringstream out, err;
};
} // namespace

TEST_F(HeadlessRunTest, ScriptClicksTheDemoButtonAndThePauseSaveKeepsTheCount)
{
    std::string script = Script("# five clicks, a look, two more\n"
                                "click DemoButton\nclick DemoButton\nclick DemoButton\nclick DemoButton\n"
                                "click DemoButton\n"
                                "dump\n"
                                "wait 0.5\n"
                                "click DemoButton\nclick DemoButton\n"
                                "dump\n");
    // Two seconds outlast the script's half-second wait, so both dumps are reached: one after five
    // clicks, one after seven.
    ASSERT_EQ(Run({"--headless", "--data-dir", data, "--seconds", "2", "--script", script}), ExitCode::kOk)
        << err.str();
    EXPECT_EQ(out.str(), "{\"clicks\":5}\n{\"clicks\":7}\n");
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(log.Contains("Main scene ready"));
    EXPECT_EQ(Saved(DemoClickCounter::kSavedKey), "7");

    // The next run starts from the saved record; with only a script it ends when the script does.
    ASSERT_EQ(Run({"--headless", "--data-dir", data, "--script", Script("click DemoButton\ndump\n")}), ExitCode::kOk)
        << err.str();
    EXPECT_EQ(out.str(), "{\"clicks\":8}\n");
    EXPECT_EQ(Saved(DemoClickCounter::kSavedKey), "8");
}

TEST_F(HeadlessRunTest, SecondsCutALongScriptShortAndSayWhere)
{
    std::string script = Script("click DemoButton\nwait 5\ndump\n");
    ASSERT_EQ(Run({"--headless", "--data-dir", data, "--seconds", "1", "--script", script}), ExitCode::kOk);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("script.txt:2: the run ended before this command finished"), std::string::npos)
        << err.str();
    EXPECT_EQ(Saved(DemoClickCounter::kSavedKey), "1"); // the pause save still happens
}

TEST_F(HeadlessRunTest, UnknownNameStopsTheRunWithItsLineAndStatusTwo)
{
    // Comment lines count towards line numbers: the click is 1, the comment 2 and the unknown name
    // 3. The dump after it must not run.
    std::string script = Script("click DemoButton\n# the next one does not exist\nclick SpawnButton\ndump\n");
    EXPECT_EQ(Run({"--headless", "--data-dir", data, "--seconds", "5", "--script", script}), ExitCode::kUsage);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("blockmerge: " + script + ":3: click: unknown name 'SpawnButton'"), std::string::npos)
        << err.str();
}

TEST_F(HeadlessRunTest, BadOrMissingScriptIsRefusedBeforeAnythingRuns)
{
    // The first line is valid and the second lacks its name, so the error shows that the whole
    // script is checked before its first wait.
    std::string script = Script("wait 1\nclick\n");
    EXPECT_EQ(Run({"--headless", "--data-dir", data, "--seconds", "1", "--script", script}), ExitCode::kUsage);
    EXPECT_NE(err.str().find(script + ":2: 'click' is written 'click NAME'"), std::string::npos) << err.str();

    std::string missing = (dir / "missing.txt").string();
    EXPECT_EQ(Run({"--headless", "--data-dir", data, "--seconds", "1", "--script", missing}), ExitCode::kUsage);
    EXPECT_NE(err.str().find(missing + ": cannot read the script: no such file"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(data)); // refused before the data folder was touched
}

TEST_F(HeadlessRunTest, DataFolderThatCannotBeUsedGetsOneClearMessage)
{
    std::ofstream(dir / "plain-file") << "x";
    std::string notAFolder = (dir / "plain-file").string();
    // The command line itself is well formed, so the status is kFailure and not kUsage. The
    // message is compared whole, which rules out any second line.
    EXPECT_EQ(Run({"--headless", "--data-dir", notAFolder, "--seconds", "1"}), ExitCode::kFailure);
    EXPECT_EQ(err.str(), "blockmerge: data folder '" + notAFolder + "' exists but is not a folder\n");
}

TEST_F(HeadlessRunTest, CorruptSaveStoreIsMovedAsideAndTheRunGoesOn)
{
    std::filesystem::create_directories(data);
    std::ofstream(std::filesystem::path(data) / SqlitePreferenceStore::kFileName) << "not a database at all";
    EXPECT_EQ(Run({"--headless", "--data-dir", data, "--seconds", "0.5"}), ExitCode::kOk) << err.str();
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data) / "prefs.sqlite3.corrupt"));
    // No script ran, so the count is the zero of a fresh store, written by the run itself.
    EXPECT_EQ(Saved(DemoClickCounter::kSavedKey), "0");
}

TEST_F(HeadlessRunTest, SafeAreaThatLeavesNoScreenIsRefused)
{
    // 300 from the left and 300 from the right is 600, more than the 540 width.
    EXPECT_EQ(Run({"--headless", "--data-dir", data, "--seconds", "1", "--safe-area", "300,0,300,0"}),
              ExitCode::kUsage);
    EXPECT_NE(err.str().find("--safe-area leaves nothing of the 540x960 screen"), std::string::npos) << err.str();
}

TEST_F(HeadlessRunTest, GameRunOfSeventySecondsLeavesAFreshRecordUnderUser)
{
    // Run would append --demo, so the arguments are spelled out here.
    std::vector<std::string> args{"--headless", "--data-dir", data, "--seconds", "70", "--seed", "7", "--lang", "en"};
    ASSERT_EQ(RunApp(args, out, err), ExitCode::kOk) << err.str();
    auto saved = Saved("USER");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->rfind("{\"userName\":\"Guest\"", 0), 0u) << saved->substr(0, 80);
    EXPECT_NE(saved->find("\"Coins\":{\"_value\":"), std::string::npos);
}
