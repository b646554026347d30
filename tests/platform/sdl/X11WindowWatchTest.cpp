#include "platform/sdl/X11WindowWatch.h"
#include "platform/Log.h"
#include "platform/sdl/SdlBackend.h"

#include <gtest/gtest.h>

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
