#include "platform/sdl/X11WindowWatch.h"
#include "platform/Log.h"
#include "platform/sdl/SdlBackend.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>

// A window destroyed from outside shows itself as X's BadWindow or BadDrawable errors about it: the
// backend then reports a quit, which the game answers with its exit save, instead of Xlib ending the
// program. Other errors, and errors about other resources, are not taken for it.
TEST(X11WindowWatch, AnErrorAboutTheGoneWindowIsAQuitAndOthersAreNot)
{
    constexpr int kBadWindow = 3, kBadMatch = 8, kBadDrawable = 9;
    constexpr unsigned long kWindow = 0x200008, kOther = 0x300001;
    LogCapture log;
    X11WindowWatch::Reset();
    X11WindowWatch::Watch(kWindow);
    auto backend = SdlBackend::CreateOffscreen(540, 960);
    FrameEvents before;
    backend->PollEvents(before);
    EXPECT_FALSE(before.quit);

    EXPECT_FALSE(X11WindowWatch::TakeError(kBadMatch, kWindow));
    for (int code : {kBadWindow, kBadDrawable}) EXPECT_FALSE(X11WindowWatch::TakeError(code, kOther)) << code;
    FrameEvents still;
    backend->PollEvents(still);
    EXPECT_FALSE(still.quit);

    EXPECT_TRUE(X11WindowWatch::TakeError(kBadDrawable, kWindow));
    EXPECT_TRUE(X11WindowWatch::TakeError(kBadWindow, kWindow)) << "every later call on the window fails too";
    FrameEvents after;
    backend->PollEvents(after);
    EXPECT_TRUE(after.quit);
    EXPECT_EQ(log.Count(LogLevel::Warning, "destroyed from outside"), 1);
    X11WindowWatch::Reset();
}

namespace {
using OpenDisplay = void* (*)(const char*);
using DestroyWindow = int (*)(void*, unsigned long);
using Sync = int (*)(void*, int);
using CloseDisplay = int (*)(void*);

// Destroys the game's X window from a connection of its own, as a window manager's kill would.
void DestroyFromOutside(unsigned long window)
{
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(xlib, nullptr);
    auto open = reinterpret_cast<OpenDisplay>(dlsym(xlib, "XOpenDisplay"));
    auto destroy = reinterpret_cast<DestroyWindow>(dlsym(xlib, "XDestroyWindow"));
    auto sync = reinterpret_cast<Sync>(dlsym(xlib, "XSync"));
    auto close = reinterpret_cast<CloseDisplay>(dlsym(xlib, "XCloseDisplay"));
    void* other = open(nullptr);
    ASSERT_NE(other, nullptr);
    destroy(other, window);
    sync(other, 0);
    close(other);
    dlclose(xlib);
}
} // namespace

// The backend closing after its window was destroyed from outside ends normally: the BadWindow its own
// destroy call earns reaches the watch, not Xlib's default handler, which would end the program with
// status 1 after the exit save. Needs an X display (xvfb-run); skipped without one.
TEST(X11WindowWatchDeathTest, AWindowDestroyedFromOutsideClosesWithoutAnXError)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            X11WindowWatch::Reset();
            auto backend = SdlBackend::CreateWindow("watch", 180, 320);
            const unsigned long window = X11WindowWatch::Watched();
            if (window == 0) std::_Exit(3); // not an X display SDL drives
            DestroyFromOutside(window);
            backend.reset();
            // _Exit: the child ends here, without the exit-time checks of the sanitizers over SDL's own state.
            std::_Exit(X11WindowWatch::WindowGone() ? 0 : 4);
        },
        ::testing::ExitedWithCode(0), "");
}
