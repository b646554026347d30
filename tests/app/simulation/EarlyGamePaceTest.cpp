#include "app/simulation/BalanceReport.h"
#include "app/simulation/GameSimulation.h"
#include "platform/Log.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

namespace {
// The shipped data played by the greedy player without a pause, up to the opening of the third chapter:
// the first chapter must open in 10 to 16 minutes and the second take at most 2.5 times as long.
TEST(EarlyGamePaceTest, FirstTwoChaptersOfActivePlayKeepThePace)
{
    EngineLog::SetEchoToStderr(false);
    GameSimulation::Options options;
    options.assets = TestAssets();
    options.profile = GameSimulation::Profile::Active;
    options.lastChapter = MobType::Skeleton;
    options.limitSeconds = 3 * 3600;
    const auto result = GameSimulation::Run(options);
    EngineLog::SetEchoToStderr(true);

    ASSERT_TRUE(result.finished) << "the Skeleton chapter did not open in three hours of play";
    ASSERT_EQ(result.chapters.size(), 2u);
    EXPECT_EQ(result.chapters[0].family, MobType::Zombie);
    EXPECT_EQ(result.chapters[1].family, MobType::Skeleton);
    const auto checks = BalanceReport::Checks({{GameSimulation::Profile::Active, result}});
    ASSERT_FALSE(checks.empty());
    for (const auto& check : checks) EXPECT_TRUE(check.met) << check.what << ": " << check.measured;
}
} // namespace
