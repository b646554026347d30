#include "platform/sdl/X11WindowWatch.h"

#include "platform/Log.h"

#include <SDL.h>
#include <dlfcn.h>

#include <atomic>
#include <cstring>

namespace {
// From X11/X.h; Xlib's headers are not included for its macros' sake (None, Bool, Status).
constexpr int kBadWindow = 3;

// XErrorEvent's leading members, as Xlib lays them out.
struct XErrorHead {
    int type;
    void* display;
    unsigned long resourceid;
    unsigned long serial;
    unsigned char error_code;
};
using ErrorHandler = int (*)(void* display, XErrorHead* event);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler handler);

std::atomic<bool> g_gone{false};
ErrorHandler g_previous = nullptr;

int OnError(void* display, XErrorHead* event)
{
    if (event && X11WindowWatch::TakeError(event->error_code)) return 0;
    return g_previous ? g_previous(display, event) : 0;
}
} // namespace

void X11WindowWatch::Install()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    // The library SDL has opened, not a second copy: RTLD_NOLOAD finds it or nothing.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) {
        EngineLog::Warning("X11 display without a loaded libX11: a window destroyed from outside ends the game");
        return;
    }
    auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
    if (set) g_previous = set(&OnError);
    dlclose(xlib); // SDL keeps it loaded
}

bool X11WindowWatch::WindowGone()
{
    return g_gone.load();
}

bool X11WindowWatch::TakeError(int errorCode)
{
    if (errorCode != kBadWindow) return false;
    if (!g_gone.exchange(true)) EngineLog::Warning("The window was destroyed from outside: the game saves and ends");
    return true;
}

void X11WindowWatch::Reset()
{
    g_gone = false;
}
