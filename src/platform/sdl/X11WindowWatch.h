#pragma once

struct SDL_Window;

// Xlib ends the program on an X error unless told otherwise. A window destroyed from outside (a window
// manager's kill, `xdotool windowclose`) turns every later call on it into a BadWindow or BadDrawable
// error, which would end the game at once with status 1 and no exit save. The watch takes that error as a close: the
// backend reports a quit, and the game saves and exits as when the window is closed normally.
class X11WindowWatch {
public:
    // Watches the window when SDL drives an X display for it (SDL has loaded Xlib itself); otherwise
    // nothing.
    static void Install(SDL_Window* window);
    // Takes Xlib's errors before SDL opens an X display (with DISPLAY set), so that SDL hands them back
    // to the watch, not to Xlib's default, when it closes the display.
    static void Prepare();
    // Such an error has come since the start (or the last Reset).
    static bool WindowGone();
    // What the handler does with an X error: true when it is a BadWindow or BadDrawable error about the
    // watched window, taken as the window gone; anything else goes on to the handler that was there.
    static bool TakeError(int errorCode, unsigned long resource);
    // The X window watched (0 for none); a test sets it.
    static void Watch(unsigned long window);
    static unsigned long Watched();
    static void Reset();
};
