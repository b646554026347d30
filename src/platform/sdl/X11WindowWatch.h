#pragma once

// Xlib ends the program on an X error unless told otherwise. A window destroyed from outside (a window
// manager's kill, `xdotool windowclose`) turns every later call on it into a BadWindow error, which
// would end the game at once with status 1 and no exit save. The watch takes that error as a close: the
// backend reports a quit, and the game saves and exits as when the window is closed normally.
class X11WindowWatch {
public:
    // Installs the handler when SDL drives an X display (it has loaded Xlib itself); otherwise nothing.
    static void Install();
    // A BadWindow error has come since the start (or the last Reset).
    static bool WindowGone();
    // What the handler does with an X error code: true when it is taken as the window gone; other
    // errors go on to the handler that was there before.
    static bool TakeError(int errorCode);
    static void Reset();
};
