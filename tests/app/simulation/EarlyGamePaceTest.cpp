#include "app/simulation/BalanceReport.h"
#include "app/simulation/GameSimulation.h"
#include "platform/Log.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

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

// The player keeps its pace on the game's clock: a phone's frame or a coarse one play the first chapter
// alike.
TEST(EarlyGamePaceTest, TheFirstChapterTakesTheSameAtAnyFrameLength)
{
    EngineLog::SetEchoToStderr(false);
    GameSimulation::Options options = ActivePlayUntil(MobType::Zombie, 3600);
    std::vector<double> opened;
    for (double frame : {0.1, 1.0 / 60}) {
        options.frameSeconds = frame;
        const auto result = GameSimulation::Run(options);
        if (result.chapters.empty()) break;
        opened.push_back(result.chapters.front().openedAt);
    }
    EngineLog::SetEchoToStderr(true);
    ASSERT_EQ(opened.size(), 2u) << "the Zombie chapter did not open in an hour";
    EXPECT_NEAR(opened[1] / opened[0], 1, 0.1) << opened[0] << " s at 0.1 s frames, " << opened[1] << " s at 1/60";
}
} // namespace
