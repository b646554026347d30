/*
 * Measures on the simulated clock when the main scene takes over, when the record is saved and
 * when it is dumped to the log. The tests note the time at a known event and compare later events
 * with it, the periodic ones by stepping to just before and just after the due moment, so that
 * early and late are both caught. Saves are counted in two places: writes of the record in the
 * store and commits in the scripted games services.
 */
#include "scenes/StartupHarness.h"

#include "scenes/MainScene.h"

#include "platform/MainSceneReady.h"

#include <gtest/gtest.h>

namespace {
constexpr double kFrame = HeadlessBackend::kFrameSeconds;
} // namespace

TEST(StartupTiming, TheMainSceneActivatesOneSecondAfterItLoadedAndTheLoadEndsOneSecondLater)
{
    StartupHarness h;
    h.Start();
    ASSERT_TRUE(h.StepToEndOfStartUp());
    // Saving is allowed only once the scene load is launched, so the operation exists by now.
    const AsyncOperation* load = h.loader()->mainSceneLoad();
    ASSERT_NE(load, nullptr);

    ASSERT_TRUE(h.StepUntil([&] { return load->progress > Loader::kLoadedProgress; }));
    const double loaded = h.Now();
    ASSERT_TRUE(h.StepUntil([&] { return h.ActiveScene() == MainScene::kBuildIndex; }));
    const double activated = h.Now();
    ASSERT_TRUE(h.StepUntil([&] { return h.loader()->state() == Loader::State::Running; }));
    const double ended = h.Now();

    // The small margin below absorbs rounding, and the two frames above allow for events seen only
    // on whole frames. Loaded at 5 s, the scene may become active from 6 s on, and the load ends a
    // second after that.
    EXPECT_GE(activated - loaded, 1.0 - 1e-6);
    EXPECT_LE(activated - loaded, 1.0 + 2 * kFrame);
    EXPECT_GE(ended - activated, 1.0 - 1e-6);
    EXPECT_LE(ended - activated, 1.0 + 2 * kFrame);

    // The start-up objects came along; the loading screen did not.
    EXPECT_NE(h.engine->FindObjectByName(LoadingScene::kLoaderName), nullptr);
    EXPECT_NE(RuntimeDB::Instance, nullptr);
    EXPECT_EQ(h.engine->FindObjectByName(LoadingScene::kScreenName, true), nullptr);
    EXPECT_NE(h.engine->FindObjectByName(MainScene::kRootName), nullptr);
    EXPECT_TRUE(h.StepUntil([] { return MainSceneReady::IsSet(); }, 3));
}

TEST(StartupTiming, AutosaveRunsSixtySecondsAfterTheEndOfStartUpAndEveryMinuteAfter)
{
    StartupHarness h;
    h.Start();
    ASSERT_TRUE(h.StepToEndOfStartUp());
    // The minutes count from here, not from the moment the main scene is ready, which comes later.
    const double end = h.Now();
    ASSERT_TRUE(h.games->authenticated);
    // The main scene saves once as it opens the cells of the player's level.
    ASSERT_TRUE(h.StepUntil([] { return MainSceneReady::IsSet(); }));
    // Takes the opening save out of the count. Commits need no such base, as they are expected to
    // be zero until the first autosave.
    const int base = h.store.writes;

    for (int minute = 1; minute <= 3; ++minute) {
        // A different value each minute, 1001 to 1003, so a stale text in the store or the cloud
        // would be noticed.
        RuntimeDB::localUser->currency.Coins._value = 1000 + minute;
        // For minute 2 this is 119.9 s after the end of start-up, with one autosave done; at 120.1
        // s there must be two.
        h.StepTo(end + 60 * minute - 0.1);
        EXPECT_EQ(h.store.writes, base + minute - 1) << minute;
        EXPECT_EQ(h.games->Count("commit"), minute - 1) << minute;
        h.StepTo(end + 60 * minute + 0.1);
        EXPECT_EQ(h.store.writes, base + minute) << minute;
        EXPECT_EQ(h.games->Count("commit"), minute) << minute;
        EXPECT_EQ(UserJson::Read(h.Stored()).currency.Coins._value, 1000 + minute);
        // The cloud gets the text that was just stored.
        EXPECT_EQ(h.games->CommittedText(), h.Stored());
    }
}

TEST(StartupTiming, AFailedAutosaveSaysSoInTheLogAndTheLoopGoesOn)
{
    StartupHarness h;
    h.Start();
    ASSERT_TRUE(h.StepToEndOfStartUp());
    const double end = h.Now();
    ASSERT_TRUE(h.StepUntil([] { return MainSceneReady::IsSet(); }));
    const int base = h.store.writes;

    // The store throws before it counts, so a refused save leaves `writes` unchanged.
    h.store.refuseWrites = true;
    ::testing::internal::CaptureStdout();
    h.StepTo(end + 60.1);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << "stdout is the record dump's alone";
    EXPECT_EQ(h.log->Count(LogLevel::Warning, Loader::kSaveErrorMessage), 1);
    // When the local write fails, the cloud gets nothing either, so it cannot run ahead of the
    // store.
    EXPECT_EQ(h.games->Count("commit"), 0);
    ASSERT_TRUE(RuntimeDB::localUser);

    h.store.refuseWrites = false;
    h.StepTo(end + 120.1);
    // One write above the base: the save at 120 s, as the refused one at 60 s was not counted.
    EXPECT_EQ(h.store.writes, base + 1);
    EXPECT_EQ(h.games->Count("commit"), 1);
}

// The dump is for developers: at the debug level, which is off unless asked for (`--log-debug`), and then
// every five seconds whatever the logging switch says.
TEST(StartupTiming, TheRecordIsDumpedEveryFiveSecondsAtTheDebugLevelOnlyWhenDebugLinesAreOn)
{
    for (bool debug : {true, false}) {
        SCOPED_TRACE(debug);
        // Set before the harness resets the statics and still in force afterwards, so the old
        // value is kept and put back by hand at the end of the pass.
        const bool previous = EngineLog::SetDebugEnabled(debug);
        StartupHarness h;
        h.settings.isLoggingEnabled = false;
        h.Start();
        h.Step(); // the loading scene is built at the end of this frame
        const double created = h.Now();
        // Searches for the record's present text, written anew at each call. A record that changed
        // between two dumps would hide the earlier one, so the count of 2 relies on it staying the
        // same for these ten seconds.
        const auto dumps = [&] {
            return RuntimeDB::localUser ? h.log->Count(UserJson::Write(*RuntimeDB::localUser)) : 0;
        };

        h.StepTo(created + 5 - 0.05);
        ASSERT_TRUE(RuntimeDB::localUser);
        EXPECT_EQ(dumps(), 0);
        h.StepTo(created + 5 + 0.05);
        EXPECT_EQ(dumps(), debug ? 1 : 0);
        h.StepTo(created + 10 + 0.05);
        EXPECT_EQ(dumps(), debug ? 2 : 0);
        // The same number as the count over all levels, so no dump went out at another level.
        EXPECT_EQ(h.log->Count(LogLevel::Debug, UserJson::Write(*RuntimeDB::localUser)), debug ? 2 : 0);
        EXPECT_FALSE(h.log->Contains("Databases Initialized Successfully")); // the switch is off
        EXPECT_FALSE(GameLogger::enableLogging);
        EngineLog::SetDebugEnabled(previous);
    }
}

TEST(StartupTiming, PauseAndResumeEachSaveOnlyOnceStartUpHasEnded)
{
    StartupHarness h;
    h.StoreRecord(ReturningPlayer(10));
    h.Start();
    // Stops in the gap where a record is already in use but saving is not yet allowed; a pause and
    // a resume there must write nothing.
    ASSERT_TRUE(h.StepUntil([] { return RuntimeDB::localUser != nullptr; }));
    h.engine->SetApplicationPaused(true);
    h.engine->SetApplicationPaused(false);
    h.Step(3);
    EXPECT_EQ(h.store.writes, 0);
    EXPECT_EQ(h.games->Count("commit"), 0);

    ASSERT_TRUE(h.StepToEndOfStartUp());
    RuntimeDB::localUser->currency.Coins._value = 11;
    h.engine->SetApplicationPaused(true);
    // No frame has run since the pause, so the local write happens inside the call itself. The
    // commit is checked only after three more frames.
    EXPECT_EQ(h.store.writes, 1);
    EXPECT_EQ(UserJson::Read(h.Stored()).currency.Coins._value, 11);
    h.Step(3);
    EXPECT_EQ(h.games->Count("commit"), 1);
    EXPECT_EQ(h.games->CommittedText(), h.Stored());

    RuntimeDB::localUser->currency.Coins._value = 12;
    h.engine->SetApplicationPaused(false);
    h.Step(3);
    // One write for the pause and one for the resume, the latter carrying the 12 coins set in
    // between.
    EXPECT_EQ(h.store.writes, 2);
    EXPECT_EQ(h.games->Count("commit"), 2);
    EXPECT_EQ(UserJson::Read(h.games->CommittedText()).currency.Coins._value, 12);
}
