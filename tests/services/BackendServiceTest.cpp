/*
 * Checks how the backend service starts and on which thread its work runs, using a fake backend
 * that answers the dependency check from another thread. The test's own thread steps the game and
 * so is the main loop. Start wires the fake in and launches Init, then each test steps until the
 * service reports itself initialized, which it does even when the dependencies are unavailable.
 */
#include "services/BackendService.h"
#include "core/GameLogger.h"
#include "platform/GameObject.h"
#include "platform/ScopedStatic.h"
#include "services/FakeAppBackend.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {
class BackendServiceTest : public ::testing::Test {
protected:
    BackendServiceTest() { GameLogger::enableLogging = true; }
    // The body runs before the members are destroyed, so the statics are reset while the game
    // still exists.
    ~BackendServiceTest() override { ScopedStatics::ResetAll(); }

    BackendService& Start(std::optional<DependencyStatus> answer)
    {
        backend->answer = answer;
        GameObject& object = GameObject::Create("BackendService");
        // Kept inactive while the component is added, so the fake is in place before the object
        // becomes active.
        object.SetActive(false);
        service = &object.AddComponent<BackendService>();
        service->sdk = backend;
        object.SetActive(true);
        service->StartTask(service->Init());
        return *service;
    }

    TestGame g;
    std::shared_ptr<FakeAppBackend> backend = std::make_shared<FakeAppBackend>();
    BackendService* service = nullptr;
};
} // namespace

// Mended: the check's completion ran the set-up on the backend's thread. It only raises a flag there;
// the database, push messages and storage are set up on the main loop.
TEST_F(BackendServiceTest, TheSetUpRunsOnTheMainLoopOnceTheCheckHasAnsweredFromItsThread)
{
    Start(DependencyStatus::Available);
    ASSERT_TRUE(g.StepUntil([&] { return service->IsInitialized(); }, 10));
    EXPECT_NE(backend->continuationThread, std::this_thread::get_id());
    // The exact count keeps the loop below from passing on an empty list.
    ASSERT_EQ(backend->setUpThreads.size(), 2u);
    for (std::thread::id thread : backend->setUpThreads) EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_EQ(backend->databaseUrl, BackendService::DatabaseURL);
    EXPECT_EQ(BackendService::reference.path, "/");
    EXPECT_EQ(BackendService::storage.bucket, BackendService::StorageBucket);
    EXPECT_TRUE(backend->onToken && backend->onMessage);
    EXPECT_TRUE(g.log().Contains("Backend services initialized"));
}

TEST_F(BackendServiceTest, UnavailableDependenciesAreLoggedAndTheStartUpGoesOn)
{
    Start(DependencyStatus::UnavailableUpdateRequired);
    ASSERT_TRUE(g.StepUntil([&] { return service->IsInitialized(); }, 10));
    EXPECT_TRUE(g.log().Contains("Could not resolve all backend dependencies: UnavailableUpdateRequired"));
    // Being initialized does not mean being set up: after a failed check no set-up step ran and no
    // token handler was registered.
    EXPECT_TRUE(backend->setUpThreads.empty());
    EXPECT_FALSE(backend->onToken);
}

TEST_F(BackendServiceTest, PushMessagesFromAnyThreadAreLoggedOnTheMainLoopAndTheTokenStaysOutOfTheLog)
{
    Start(DependencyStatus::Available);
    ASSERT_TRUE(g.StepUntil([&] { return service->IsInitialized(); }, 10));
    std::thread push([this] {
        backend->onToken("device-token-1234");
        backend->onMessage(PushMessage{"news", {{"title", "Event"}}});
    });
    // Once joined, both callbacks have returned, so a message still absent from the log is waiting
    // for the next frame.
    push.join();
    EXPECT_FALSE(g.log().Contains("Received Message")) << "not on the pushing thread";
    g.Step();
    EXPECT_TRUE(g.log().Contains("Received Registration Token"));
    EXPECT_FALSE(g.log().Contains("device-token-1234"));
    // The sender and the data pair title, Event are joined into one line.
    EXPECT_TRUE(g.log().Contains("Received Message: from=news; title=Event"));
}
