#include "platform/Log.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/X11WindowWatch.h"

#include <gtest/gtest.h>

// A window destroyed from outside shows itself as X's BadWindow error: the backend then reports a quit,
// which the game answers with its exit save, instead of Xlib ending the program. Other errors are not
// taken for it.
TEST(X11WindowWatch, ABadWindowErrorIsAQuitAndOtherErrorsAreNot)
{
    constexpr int kBadWindow = 3, kBadMatch = 8, kBadDrawable = 9;
    LogCapture log;
    X11WindowWatch::Reset();
    auto backend = SdlBackend::CreateOffscreen(540, 960);
    FrameEvents before;
    backend->PollEvents(before);
    EXPECT_FALSE(before.quit);

    for (int other : {kBadMatch, kBadDrawable}) EXPECT_FALSE(X11WindowWatch::TakeError(other)) << other;
    FrameEvents still;
    backend->PollEvents(still);
    EXPECT_FALSE(still.quit);

    EXPECT_TRUE(X11WindowWatch::TakeError(kBadWindow));
    EXPECT_TRUE(X11WindowWatch::TakeError(kBadWindow)) << "every later call on the window fails the same way";
    FrameEvents after;
    backend->PollEvents(after);
    EXPECT_TRUE(after.quit);
    EXPECT_EQ(log.Count(LogLevel::Warning, "destroyed from outside"), 1);
    X11WindowWatch::Reset();
}
