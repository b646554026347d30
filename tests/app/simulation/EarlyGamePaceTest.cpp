#include "app/simulation/BalanceReport.h"
#include "app/simulation/GameSimulation.h"
#include "platform/Log.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
// The shipped data played by the active player until `lastChapter` opens, at most `limitSeconds`.
GameSimulation::Options ActivePlayUntil(MobType lastChapter, double limitSeconds)
{
    GameSimulation::Options options;
    options.assets = TestAssets();
    options.profile = GameSimulation::Profile::Active;
    options.lastChapter = lastChapter;
    options.untilLastBoss = false;
    options.limitSeconds = limitSeconds;
    return options;
}

// The shipped data played by the greedy player without a pause, up to the opening of the third chapter:
// the first chapter must open in 10 to 16 minutes and the second take at most twice as long.
TEST(EarlyGamePaceTest, FirstTwoChaptersOfActivePlayKeepThePace)
{
    EngineLog::SetEchoToStderr(false);
    const auto result = GameSimulation::Run(ActivePlayUntil(MobType::Skeleton, 3 * 3600));
    EngineLog::SetEchoToStderr(true);

    ASSERT_TRUE(result.finished) << "the Skeleton chapter did not open in three hours of play";
    ASSERT_EQ(result.chapters.size(), 2u);
    EXPECT_EQ(result.chapters[0].family, MobType::Zombie);
    EXPECT_EQ(result.chapters[1].family, MobType::Skeleton);
    const auto checks = BalanceReport::Checks({{GameSimulation::Profile::Active, result}});
    ASSERT_FALSE(checks.empty());
    for (const auto& check : checks) EXPECT_TRUE(check.met) << check.what << ": " << check.measured;
}

// The player keeps its pace on the game's clock and the fighters keep theirs: a phone's frame and two
// coarse ones play the first chapter alike.
TEST(EarlyGamePaceTest, TheFirstChapterTakesTheSameAtAnyFrameLength)
{
    EngineLog::SetEchoToStderr(false);
    GameSimulation::Options options = ActivePlayUntil(MobType::Zombie, 3600);
    const std::vector<double> frames{0.1, 0.05, 1.0 / 60};
    std::vector<double> opened;
    for (double frame : frames) {
        options.frameSeconds = frame;
        const auto result = GameSimulation::Run(options);
        if (result.chapters.empty()) break;
        opened.push_back(result.chapters.front().openedAt);
    }
    EngineLog::SetEchoToStderr(true);
    ASSERT_EQ(opened.size(), frames.size()) << "the Zombie chapter did not open in an hour";
    const auto [least, most] = std::minmax_element(opened.begin(), opened.end());
    EXPECT_LE(*most / *least, 1.1) << opened[0] << " s at 0.1 s frames, " << opened[1] << " s at 0.05 s, " << opened[2]
                                   << " s at 1/60";
}
// The regular player's first return pays the morning's time away; the pay waits on the offline panel until
// collected, and the chapter's offline share counts it once (it used to read 0% for every chapter).
TEST(EarlyGamePaceTest, TheTimeAwayIsCountedInTheChaptersOfflineShare)
{
    EngineLog::SetEchoToStderr(false);
    GameSimulation::Options options = ActivePlayUntil(MobType::Zombie, 6 * 3600);
    options.profile = GameSimulation::Profile::Regular;
    const auto result = GameSimulation::Run(options);
    EngineLog::SetEchoToStderr(true);
    ASSERT_EQ(result.chapters.size(), 1u) << "the Zombie chapter did not open on the first day";
    const auto& chapter = result.chapters.front();
    EXPECT_GT(chapter.offlineCoins, 0);
    EXPECT_LT(chapter.offlineCoins, chapter.earnedCoins);
}
} // namespace
