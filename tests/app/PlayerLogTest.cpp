#include "app/App.h"
#include "app/ExitCode.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
// The log file a player attaches to a report, after a headless session of the game.
class PlayerLogTest : public ::testing::Test {
protected:
    int Run(const std::string& seconds, std::vector<std::string> extra = {})
    {
        std::vector<std::string> args{
            "--headless", "--data-dir", data,      "--seconds",          seconds, "--seed", "7",
            "--lang",     "en",         "--clock", "2026-12-25 10:00:00"};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunApp(args, out, err);
    }
    std::string LogText() const
    {
        std::ifstream in(std::filesystem::path(data) / "blockmerge.log");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TempFolder dir;
    std::string data = (dir / "data").string();
    std::ostringstream out, err;
};
} // namespace

// Ten minutes of play used to write about 1.5 MB (the record every five seconds), so the rotation kept
// only the last half hour or so; now the whole session fits in a few kilobytes of one file, and a
// successful cloud save is no error.
TEST_F(PlayerLogTest, ATenMinuteSessionLeavesASmallLogWithoutErrors)
{
    ASSERT_EQ(Run("600"), ExitCode::kOk) << err.str();
    const std::string log = LogText();
    EXPECT_LT(log.size(), 16u * 1024) << log.substr(0, 2000);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(data) / "blockmerge.log.1"));
    EXPECT_NE(log.find("[info] Saving.. : "), std::string::npos) << "the autosaves reached the cloud";
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
    EXPECT_EQ(log.find("[debug]"), std::string::npos);
    EXPECT_EQ(log.find("\"userProgress\""), std::string::npos) << "no record dump";
}

TEST_F(PlayerLogTest, LogDebugPutsTheRecordDumpBackEveryFiveSeconds)
{
    ASSERT_EQ(Run("12", {"--log-debug"}), ExitCode::kOk) << err.str();
    const std::string log = LogText();
    size_t dumps = 0;
    for (size_t at = log.find("[debug] {\""); at != std::string::npos; at = log.find("[debug] {\"", at + 1)) ++dumps;
    EXPECT_GE(dumps, 2u) << "start-up and 12 s of play hold at least two five-second marks";
    EXPECT_NE(log.find("\"userProgress\""), std::string::npos);
}
