#include "platform/local/LocalAppBackend.h"
#include "platform/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

TEST(LocalAppBackend, TheCheckAnswersFromItsOwnThreadAndFindsTheAnalyticsFile)
{
    TempFolder folder;
    LocalAppBackend backend(folder.Path());
    std::optional<DependencyStatus> status;
    std::thread::id answeredOn;
    backend.CheckAndFixDependenciesAsync([&](DependencyStatus s) {
        answeredOn = std::this_thread::get_id();
        status = s;
    });
    backend.WaitForChecks();
    EXPECT_EQ(status, DependencyStatus::Available);
    EXPECT_NE(answeredOn, std::this_thread::get_id());
    // No event has been logged yet, so the file exists because of the check.
    EXPECT_TRUE(std::filesystem::exists(backend.AnalyticsFile()));
}

TEST(LocalAppBackend, AMissingDataFolderIsReportedAndEveryQueuedCheckIsAnswered)
{
    TempFolder folder;
    int answers = 0;
    {
        // The inner block destroys the backend before answers is read. The counter is declared
        // outside because the callbacks may still run during that destruction.
        LocalAppBackend backend(folder / "gone");
        EXPECT_EQ(backend.CheckDependencies(), DependencyStatus::UnavailableMissing);
        for (int i = 0; i < 3; ++i)
            backend.CheckAndFixDependenciesAsync([&](DependencyStatus s) {
                EXPECT_EQ(s, DependencyStatus::UnavailableMissing);
                ++answers;
            });
    } // destruction answers what is still queued
    EXPECT_EQ(answers, 3);
    // A missing folder is reported and not created.
    EXPECT_FALSE(std::filesystem::exists(folder / "gone"));
}

TEST(LocalAppBackend, EachAnalyticsEventIsOneJsonLineWithItsLocalTime)
{
    TempFolder folder;
    // The clock is passed in, so the expected lines can hold a fixed time.
    LocalAppBackend backend(folder.Path(), [] { return std::string("2026-12-25 10:00:00"); });
    // The last name has quotes and a line break, which would split the record in two if written
    // raw.
    for (const char* name : {"ad_reward_success", "user_complete_tutorial", "odd \"name\"\n"}) backend.LogEvent(name);
    // The backend is still alive here, so events must reach the file without waiting for its
    // destruction.
    std::ifstream in(backend.AnalyticsFile());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"({"event":"ad_reward_success","time":"2026-12-25 10:00:00"})");
    EXPECT_EQ(lines[1], R"({"event":"user_complete_tutorial","time":"2026-12-25 10:00:00"})");
    EXPECT_EQ(lines[2], R"({"event":"odd \"name\"\n","time":"2026-12-25 10:00:00"})") << "escaped, one line";
}

TEST(LocalAppBackend, AnEventThatCannotBeWrittenIsDroppedWithAWarning)
{
    TempFolder folder;
    LogCapture log;
    LocalAppBackend backend(folder / "gone");
    // Losing an event must not disturb the game, so the call returns normally and only the log
    // tells of it.
    backend.LogEvent("ad_reward_failed");
    EXPECT_TRUE(log.Contains("event dropped: ad_reward_failed"));
    EXPECT_FALSE(backend.HasPushHandlers()) << "a desktop sends no push messages";
}
