#include "platform/local/LocalAppBackend.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <thread>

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
    EXPECT_TRUE(std::filesystem::exists(backend.AnalyticsFile()));
}

TEST(LocalAppBackend, AMissingDataFolderIsReportedAndEveryQueuedCheckIsAnswered)
{
    TempFolder folder;
    int answers = 0;
    {
        LocalAppBackend backend(folder / "gone");
        EXPECT_EQ(backend.CheckDependencies(), DependencyStatus::UnavailableMissing);
        for (int i = 0; i < 3; ++i)
            backend.CheckAndFixDependenciesAsync([&](DependencyStatus s) {
                EXPECT_EQ(s, DependencyStatus::UnavailableMissing);
                ++answers;
            });
    } // destruction answers what is still queued
    EXPECT_EQ(answers, 3);
    EXPECT_FALSE(std::filesystem::exists(folder / "gone"));
}
