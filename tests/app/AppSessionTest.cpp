#include "app/AppSession.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/ScopedStatic.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {
// A run of the demo scene: the session's own start and end, without the game's start-up.
void DemoRun(const std::function<void()>& during)
{
    LogCapture log;
    HeadlessBackend backend;
    MemoryPreferenceStore prefs;
    std::ostringstream out;
    AppSession::Services services;
    services.prefs = &prefs;
    services.demo = true;
    AppSession session(backend, services, std::nullopt, out);
    session.engine().RunFrames(2);
    during();
}

struct Game {
    static inline SceneScoped<Event<>> onMerged;
    static inline RunScoped<int> savesThisRun{0};
};

// Statics nobody listed are put back when a run starts and when it ends.
TEST(AppSession, ARunStartsAndEndsWithEveryScopedStaticPutBack)
{
    Game::onMerged.AddListener([] {});
    Game::savesThisRun = 4;
    bool cleanAtStart = false;
    DemoRun([&cleanAtStart] {
        cleanAtStart = !Game::onMerged.HasListeners() && Game::savesThisRun == 0;
        Game::onMerged.AddListener([] {});
        Game::savesThisRun = 2;
    });
    EXPECT_TRUE(cleanAtStart);
    EXPECT_FALSE(Game::onMerged.HasListeners());
    EXPECT_EQ(Game::savesThisRun, 0);
}

// The window installs the desktop's opener for the whole process before its run starts: the run's
// reset must leave it, or no link of the game would open.
TEST(AppSession, ARunKeepsTheDesktopsUrlOpener)
{
    std::vector<std::string> opened;
    Application::SetUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    DemoRun([] { Application::OpenURL("https://blockmerge.example.com/privacy"); });
    Application::SetUrlOpener({});
    EXPECT_EQ(opened, std::vector<std::string>{"https://blockmerge.example.com/privacy"});
}
} // namespace
