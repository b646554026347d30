/*
 * Drives the local advert SDK through loading, showing and closing, with game frames stepped by
 * hand. A request is answered on a worker thread, where the handler records the thread and queues
 * the event's name with ExecuteInUpdate. Poll on the test's thread then runs the queue and fills
 * events. Each test creates sdk with its own options before calling Frames, which uses it without
 * a check.
 */
#include "platform/local/LocalAdsSdk.h"
#include "platform/GameObject.h"
#include "platform/local/LocalAdScreen.h"
#include "platform/ui/Text.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {
class LocalAdsSdkTest : public ::testing::Test {
protected:
    // Waiting for the worker in each frame makes the outcome independent of thread timing. An
    // answer that arrives during the wait is picked up by the Poll of the next frame, so even a
    // load without delay is given two frames.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            g.Step();
            sdk->Poll();
            sdk->WaitForWorker();
        }
    }
    // Handlers that note the thread of each event and hand it to the main loop, as the game does.
    AdHandlers Noting()
    {
        // Builds a handler for one event name. The name is kept as a bare pointer, so pass string
        // literals, which still exist when the queued call runs.
        const auto note = [this](const char* name) {
            return [this, name] {
                threads.push_back(std::this_thread::get_id());
                sdk->ExecuteInUpdate([this, name] { events.push_back(name); });
            };
        };
        AdHandlers h;
        h.loaded = note("loaded");
        // The handler is built and called at once to drop the argument. It holds its own copy of
        // note, which is a local of this method and gone by then.
        h.failedToLoad = [note](const std::string&) { note("failedToLoad")(); };
        h.opening = note("opening");
        h.closed = note("closed");
        h.failedToShow = [note](const std::string&) { note("failedToShow")(); };
        h.earnedReward = [note](const AdReward&) { note("earnedReward")(); };
        return h;
    }
    // Looks the screen up on each call and gives null when none is open, so tests see it appear
    // and vanish.
    LocalAdScreen* Screen() const
    {
        GameObject* object = g.Find(LocalAdScreen::kName);
        return object ? object->GetComponent<LocalAdScreen>() : nullptr;
    }

    // Mutable so that the const Screen() can search it.
    mutable TestGame g;
    std::shared_ptr<LocalAdsSdk> sdk;
    std::vector<std::thread::id> threads;
    std::vector<std::string> events;
};
} // namespace

TEST_F(LocalAdsSdkTest, ALoadAnswersAfterItsDelayFromTheWorkerThroughTheMainLoop)
{
    LocalAdsOptions options;
    options.loadSeconds = 1;
    sdk = std::make_shared<LocalAdsSdk>(options);
    auto ad = sdk->CreateRewarded("unit", Noting());
    ad->LoadAd({});
    // The one second delay must end between frame 50 and frame 65.
    Frames(50);
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_TRUE(events.empty());
    Frames(15);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_NE(threads[0], std::this_thread::get_id());
}

TEST_F(LocalAdsSdkTest, TheScreenCountsDownInRealTimeClosesFromTheFirstFrameAndPaysOnlyAtTheEnd)
{
    LocalAdsOptions options;
    options.loadSeconds = 0;
    options.advertSeconds = 3;
    options.translate = [](const std::string& key) {
        // Only the countdown text is translated, with {0} standing for the seconds left. Other
        // keys come back unchanged.
        return key == "ad_reward_in" ? std::string("Награда через {0} с") : key;
    };
    sdk = std::make_shared<LocalAdsSdk>(options);
    auto ad = sdk->CreateRewarded("blockmerge-rewarded", Noting());
    ad->LoadAd({});
    Frames(2);
    ASSERT_TRUE(ad->IsLoaded());
    ad->Show();
    // The advert is used up by the call to Show itself, before a frame has run.
    EXPECT_FALSE(ad->IsLoaded()) << "an advert shows once";
    Frames(1);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(g.Find("AdUnit")->GetComponent<Text>()->text, "blockmerge-rewarded");
    EXPECT_EQ(g.Find(LocalAdScreen::kCountdownName)->GetComponent<Text>()->text, "Награда через 3 с");
    g.backend().frameSeconds = 0.5; // the countdown follows real time, not frames
    // Two frames of 0.5 seconds take one second off the countdown, from 3 to 2.
    Frames(2);
    EXPECT_EQ(g.Find(LocalAdScreen::kCountdownName)->GetComponent<Text>()->text, "Награда через 2 с");
    g.Click(LocalAdScreen::kCloseButtonName);
    // Eight frames are 4 seconds, longer than the 2 that were left. A countdown still running
    // after the close would have paid by now, so the missing earnedReward shows that closing early
    // ends it.
    Frames(8);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(LocalAdsSdkTest, BehavioursNoFillAndFailShow)
{
    LocalAdsOptions options;
    options.loadSeconds = 0;
    options.behaviour = LocalAdsBehaviour::NoFill;
    sdk = std::make_shared<LocalAdsSdk>(options);
    auto empty = sdk->CreateRewarded("unit", Noting());
    empty->LoadAd({});
    Frames(2);
    // Showing an advert that never loaded must answer with failedToShow rather than stay silent.
    empty->Show();
    Frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"failedToLoad", "failedToShow"}));
    EXPECT_EQ(Screen(), nullptr);

    events.clear();
    options.behaviour = LocalAdsBehaviour::FailShow;
    // A second SDK is created because the behaviour is passed in at construction.
    sdk = std::make_shared<LocalAdsSdk>(options);
    auto failing = sdk->CreateRewarded("unit", Noting());
    failing->LoadAd({});
    Frames(2);
    failing->Show();
    Frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "failedToShow"}));
    EXPECT_EQ(Screen(), nullptr);

    EXPECT_EQ(ParseLocalAdsBehaviour("fill"), LocalAdsBehaviour::Fill);
    EXPECT_EQ(ParseLocalAdsBehaviour("nofill"), LocalAdsBehaviour::NoFill);
    EXPECT_EQ(ParseLocalAdsBehaviour("failshow"), LocalAdsBehaviour::FailShow);
    // Names are matched with their case.
    EXPECT_EQ(ParseLocalAdsBehaviour("Fill"), std::nullopt);
}
