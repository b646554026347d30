/*
 * Checks the games service by itself: when initialisation reaches the SDK, which cloud-save
 * problems it reports, and how achievement and leaderboard calls are passed on.
 */
#include "services/CloudSaveFixture.h"

#include <gtest/gtest.h>

TEST_F(CloudSaveFixture, InitialisationConfiguresSavedGamesOneFrameLater)
{
    // Starting the task must not touch the SDK yet; the set-up happens in the next step.
    games->StartTask(games->Init());
    EXPECT_FALSE(games->IsInitialized());
    EXPECT_TRUE(sdk->calls.empty());
    game.Step();
    EXPECT_TRUE(games->IsInitialized());
    EXPECT_TRUE(sdk->configuration.savedGamesEnabled);
    EXPECT_TRUE(sdk->debugLog);
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"initialize", "activate"}));
    // Initialisation does not sign in, so this one problem remains.
    EXPECT_EQ(games->CloudSaveProblems(), GamesServiceError::NotAuthenticated);
}

TEST_F(CloudSaveFixture, SavedGamesAreNotEnabledBeforeInitialisation)
{
    // With a player signed in and the fixture's save name set, the missing initialisation is the
    // only problem left to report.
    sdk->authenticated = true;
    EXPECT_EQ(games->CloudSaveProblems(), GamesServiceError::SaveGameNotEnabled);
}

TEST_F(CloudSaveFixture, AchievementsAndLeaderboardsGoToThePlatform)
{
    InitializeServices();
    std::vector<bool> answers;
    // The callbacks hold references to local variables, so they must run before the test ends.
    games->PingAchievement("achievement_first_open", 2, [&](bool ok) { answers.push_back(ok); });
    games->PostToLeaderboard(15, "leaderboard_mob_spawner", "meta", [&](bool ok) { answers.push_back(ok); });
    LeaderboardScoreData scores;
    games->GetLeaderboardData("leaderboard_mob_merger", [&](const LeaderboardScoreData& d) { scores = d; });
    games->ShowAchievement();
    games->ShowLeaderboard("leaderboard_mob_merger");
    EXPECT_TRUE(answers.empty()); // answers come on the main loop
    game.Step();

    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(scores.leaderboardId, "leaderboard_mob_merger");
    EXPECT_EQ(sdk->Count("increment:achievement_first_open:2"), 1);
    EXPECT_EQ(sdk->Count("report:leaderboard_mob_spawner:15:meta"), 1);
    // The test passes only the leaderboard id; the ten rows, centring, audience and time span are
    // the service's own choice.
    EXPECT_EQ(sdk->Count("scores:leaderboard_mob_merger:10:centered:public:alltime"), 1);
    EXPECT_EQ(sdk->Count("showAchievements"), 1);
    EXPECT_EQ(sdk->Count("showLeaderboards"), 1);
}
