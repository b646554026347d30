/*
 * Checks that work done outside the frame loop has landed by a predictable frame when the clock is
 * simulated. Registered callbacks are counted per frame, then an HTTP client and the local backend
 * are run against the same promise. A backend that reports a real clock serves as the opposite
 * case, where frames must not wait.
 */
#include "platform/AwaitedWork.h"
#include "platform/CurlHttpClient.h"
#include "platform/local/LocalAppBackend.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

#include "LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

namespace {
// The headless backend with its clock taken for the computer's, as a window's is.
class RealClockBackend : public HeadlessBackend {
public:
    bool ClockIsSimulated() const override { return false; }
};
} // namespace

TEST(AwaitedWork, ASimulatedClockSettlesEveryOwnerBeforeEachFrameAndAWindowNever)
{
    int settled = 0;
    {
        TestGame game;
        auto registration = AwaitedWork::Register([&settled] { ++settled; });
        game.Step(3);
        EXPECT_EQ(settled, 3);
        // Releasing ends the wait although the game goes on, so the next step must leave the count
        // at 3.
        registration.Release();
        game.Step();
        EXPECT_EQ(settled, 3) << "a released owner is not waited for";
    }
    RealClockBackend window;
    MemoryPreferenceStore prefs;
    Engine engine(window, EngineServices{&prefs});
    auto registration = AwaitedWork::Register([&settled] { ++settled; });
    engine.RunFrames(3);
    // The counter carries on from the first half: still 3 after three more frames means the new
    // callback was not called.
    EXPECT_EQ(settled, 3) << "the window waited for another thread";
}

// An HTTP answer, or the failure of a hung server at its time-out, lands on the first frame after the
// request, however long the exchange takes in the computer's time.
TEST(AwaitedWork, AnHttpAnswerLandsOnTheFrameAfterItsRequest)
{
    struct Case {
        LoopbackHttpServer::Mode mode;
        bool ok;
    };
    for (const Case& c :
         {Case{LoopbackHttpServer::Mode::Answer, true}, Case{LoopbackHttpServer::Mode::Silent, false}}) {
        LoopbackHttpServer server(LoopbackHttpServer::Reply(200, "2024-03-05-17-04-09"), c.mode);
        TestGame game;
        CurlHttpClient client;
        // Stays empty until the callback has run, which tells a missing answer from a failed one.
        std::optional<HttpResponse> answer;
        // The 0.3 s time-out is what ends the exchange in the Silent case.
        client.Get(
            server.Url("/time.php"), [&](const HttpResponse& r) { answer = r; }, 0.3);
        client.Poll();
        game.Step();
        client.Poll();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->Ok(), c.ok) << answer->error;
        if (c.ok) {
            EXPECT_EQ(answer->body, "2024-03-05-17-04-09");
        }
    }
}

TEST(AwaitedWork, TheBackendCheckHasAnsweredByTheNextFrame)
{
    TempFolder folder;
    TestGame game;
    LocalAppBackend backend(folder.Path());
    std::atomic<int> answered{0};
    // Repeating the check makes a frame that does not wait for it more likely to show up than a
    // single try would.
    for (int i = 1; i <= 20; ++i) {
        backend.CheckAndFixDependenciesAsync([&answered](DependencyStatus) { ++answered; });
        game.Step();
        EXPECT_EQ(answered, i);
    }
    // The counter is declared after the backend and so is destroyed before it; a callback still
    // running by then would write to a dead variable.
    backend.WaitForChecks();
}
