#include "platform/sdl/X11WindowWatch.h"

#include "platform/Log.h"

#include <SDL.h>
#include <SDL_syswm.h> // last: it brings Xlib's macros
#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int kBadWindow = 3;   // X11/X.h
constexpr int kBadDrawable = 9; // the software renderer's image upload to a window that is gone

std::atomic<bool> g_gone{false};
std::atomic<unsigned long> g_window{0};

#if defined(SDL_VIDEO_DRIVER_X11)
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

ErrorHandler g_previous = nullptr;
bool g_handling = false;

int OnError(void* display, XErrorHead* event)
{
    if (event && X11WindowWatch::TakeError(event->error_code, event->resourceid)) return 0;
    return g_previous ? g_previous(display, event) : 0;
}

// Once a process: a second install would make the handler its own previous one.
void HandleErrors(void* xlib)
{
    auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
    if (!set || g_handling) return;
    g_previous = set(&OnError);
    g_handling = true;
}
#endif
} // namespace

void X11WindowWatch::Install(SDL_Window* window)
{
#if !defined(SDL_VIDEO_DRIVER_X11)
    (void)window; // an SDL built without X (the browser's): no X errors to take
#else
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!window || !driver || std::strcmp(driver, "x11") != 0) return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Watch(static_cast<unsigned long>(info.info.x11.window));
    // The library SDL has opened, not a second copy: RTLD_NOLOAD finds it or nothing.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) {
        EngineLog::Warning("X11 display without a loaded libX11: a window destroyed from outside ends the game");
        return;
    }
    HandleErrors(xlib);
    dlclose(xlib); // SDL keeps it loaded
#endif
}

void X11WindowWatch::Prepare()
{
#if defined(SDL_VIDEO_DRIVER_X11)
    // SDL keeps the handler it finds when it opens the display and puts it back before closing its
    // connections, whose last answers (to the destroy of a window already gone, to a wake-up sent to
    // it) come then: that handler must be ours. The library stays loaded for SDL to use.
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return;
    if (void* xlib = dlopen("libX11.so.6", RTLD_LAZY)) HandleErrors(xlib);
#endif
}

bool X11WindowWatch::WindowGone()
{
    return g_gone.load();
}

void X11WindowWatch::Watch(unsigned long window)
{
    g_window = window;
}

unsigned long X11WindowWatch::Watched()
{
    return g_window.load();
}

bool X11WindowWatch::TakeError(int errorCode, unsigned long resource)
{
    if ((errorCode != kBadWindow && errorCode != kBadDrawable) || resource == 0 || resource != g_window.load())
        return false;
    if (!g_gone.exchange(true)) EngineLog::Warning("The window was destroyed from outside: the game saves and ends");
    return true;
}

void X11WindowWatch::Reset()
{
    g_gone = false;
    g_window = 0;
}
