/*
 * Checks how long the start-up waits for the games services, and which record it plays with when
 * they refuse, fail or stay silent. The parameterised test scripts one such behaviour per
 * SignInCase, measures the wait between two log lines, and then lets the cloud answer late to see
 * that the record in use is kept. A second test stops game time to show that the wait follows real
 * time. The log texts serve as time marks, so rewording them in the game breaks the measurement.
 */
#include "scenes/StartupHarness.h"

#include "services/CloudSaveController.h"

#include <gtest/gtest.h>

namespace {
// The tolerance of the measurements, since the tests look at the log only between frames.
constexpr double kFrame = HeadlessBackend::kFrameSeconds;

struct SignInCase {
    const char* name;
    FakeGamesServicesSdk::SignIn signIn;
    bool cloudAnswers;
    bool localRecord;
    // The limit handed to the settings. Silent services use it up, while a refusal ends the wait
    // after about a frame whatever the limit.
    double waitSeconds;
    double expectedWait; // seconds from the sign-in request until start-up goes on
    const char* warning;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SignInCase.
void PrintTo(const SignInCase& c, std::ostream* out)
{
    *out << c.name;
}

class StartupWithoutCloud : public ::testing::TestWithParam<SignInCase> {};
} // namespace

TEST_P(StartupWithoutCloud, GoesOnAfterABoundedWaitWithTheLocalOrAFreshRecord)
{
    const SignInCase& c = GetParam();
    StartupHarness h;
    h.games->signIn = c.signIn;
    if (!c.cloudAnswers) h.games->openStatus.reset();
    // Present in each case, so a record wrongly taken from the cloud would show 99999 coins
    // instead of 55 or 300.
    h.games->cloudBytes = FakeGamesServicesSdk::Bytes(UserJson::Write(ReturningPlayer(99999)));
    if (c.localRecord) h.StoreRecord(ReturningPlayer(55));
    h.settings.signInWaitSeconds = c.waitSeconds;

    h.Start();
    ASSERT_TRUE(h.StepUntil([&] { return h.log->Contains("Login.."); }));
    const double asked = h.engine->time().realtime;
    ASSERT_TRUE(h.StepUntil([&] { return h.log->Contains("Game Parameters Initialized Successfully"); }));
    const double waited = h.engine->time().realtime - asked;

    // Both ends are read on whole frames. A 10 s case may measure from one frame under 10 s to two
    // frames over; a refusal, expected after one frame, may take zero to three.
    EXPECT_GE(waited, c.expectedWait - kFrame);
    EXPECT_LE(waited, c.expectedWait + 2 * kFrame);
    EXPECT_TRUE(h.log->Contains(c.warning)) << c.warning;
    EXPECT_TRUE(h.log->Contains(c.localRecord ? "playing with the local record" : "playing with a fresh record"));
    ASSERT_TRUE(h.StepToEndOfStartUp());
    ASSERT_TRUE(RuntimeDB::localUser);
    EXPECT_EQ(RuntimeDB::localUser->currency.Coins._value, c.localRecord ? 55 : 300);
    // The flag is set for a fresh record as well, although the cloud delivered nothing.
    EXPECT_TRUE(RuntimeDB::Instance->isSaveLoaded);

    // Whatever the games services say later, the record in use stays.
    const User* inUse = RuntimeDB::localUser.get();
    // Lets a cloud that was silent answer from here on, and the load is then asked for by hand.
    h.games->openStatus = SavedGameRequestStatus::Success;
    if (Loader* loader = h.loader(); loader && loader->cloudSaveController) loader->cloudSaveController->Load();
    h.Step(5);
    // Compares addresses, so even a replacement with equal contents would fail.
    EXPECT_EQ(RuntimeDB::localUser.get(), inUse);
}

// The 2.5 s case shows that both the wait and the number in the warning follow the setting. The
// names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupWithoutCloud,
    ::testing::Values(SignInCase{"RefusedWithLocalRecord", FakeGamesServicesSdk::SignIn::Refuse, true, true, 10, kFrame,
                                 "the games-services sign-in failed"},
                      SignInCase{"RefusedOnANewDevice", FakeGamesServicesSdk::SignIn::Refuse, true, false, 10, kFrame,
                                 "the games-services sign-in failed"},
                      SignInCase{"RequestFailed", FakeGamesServicesSdk::SignIn::Throw, true, false, 10, kFrame,
                                 "the games-services sign-in failed"},
                      SignInCase{"NoAnswerWithLocalRecord", FakeGamesServicesSdk::SignIn::NeverAnswer, true, true, 10,
                                 10, "the games-services sign-in did not answer within 10 s"},
                      SignInCase{"NoAnswerOnANewDevice", FakeGamesServicesSdk::SignIn::NeverAnswer, true, false, 10, 10,
                                 "the games-services sign-in did not answer within 10 s"},
                      SignInCase{"NoAnswerShorterSetting", FakeGamesServicesSdk::SignIn::NeverAnswer, true, false, 2.5,
                                 2.5, "the games-services sign-in did not answer within 2.5 s"},
                      SignInCase{"CloudLoadNeverAnswers", FakeGamesServicesSdk::SignIn::Succeed, false, false, 10, 10,
                                 "the cloud save did not load within 10 s"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartupSignIn, TheWaitCountsRealTimeNotGameTime)
{
    StartupHarness h;
    h.games->signIn = FakeGamesServicesSdk::SignIn::NeverAnswer;
    h.Start();
    ASSERT_TRUE(h.StepUntil([&] { return h.log->Contains("Login.."); }));
    Time::setTimeScale(0); // game time stands still, as while a menu holds the game
    // The cast drops a part of a frame and the three extra frames make up for it. The limit is not
    // set here, so the test relies on a default of no more than 10 s.
    h.Step(static_cast<int>(10 / kFrame) + 3);
    Time::setTimeScale(1);
    EXPECT_TRUE(h.log->Contains("Game Parameters Initialized Successfully"));
}
