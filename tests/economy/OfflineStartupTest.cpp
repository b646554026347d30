#include "core/StartupHarness.h"
#include "economy/OfflineClock.h"
#include "economy/OfflineRewardController.h"
#include "economy/OfflineTime.h"

#include <gtest/gtest.h>

namespace {
std::string StoredExit(const StartupHarness& game)
{
    return UserJson::Read(game.Stored()).userProgress.OfflineEarning.lastGameExit;
}

// A game killed between two autosaves is paid on its next start from the last autosave, not from the
// exit before this run: every autosave carries the exit time.
TEST(OfflineStartup, TheMainSceneStartAndEveryAutosaveWriteTheExitTime)
{
    StartupHarness game;
    TimeZoneScope zone("UTC");
    SettableLocalTime device;
    const long long now = SettableLocalTime::Start();
    User player = ReturningPlayer(100);
    player.userProgress.OfflineEarning.lastGameExit = OfflineClock::Text(now - 3600);
    game.StoreRecord(player);

    game.Start();
    ASSERT_TRUE(game.StepToEndOfStartUp());
    ASSERT_TRUE(game.StepUntil([] { return MainSceneReady::IsSet(); }));
    EXPECT_EQ(StoredExit(game), OfflineClock::Text(now)) << "written with the credit";
    auto* panel = game.engine->FindObjectOfType<OfflineRewardController>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isEnabled) << "an hour away opens the panel";

    device.seconds = now + 300;
    const double started = game.Now();
    game.StepTo(started + Loader::kAutosaveSeconds + 1);
    EXPECT_EQ(StoredExit(game), OfflineClock::Text(now + 300));
}
} // namespace
