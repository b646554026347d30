#pragma once
#include <functional>
#include <string>

// Process-wide facts and requests: the device language, opening a page, quitting.
class Application {
public:
    // "English", "Russian", ... as the device reports it; the desktop takes it from --lang.
    static std::string systemLanguage();
    static void SetSystemLanguage(std::string language);
    // Opens the page in the device's browser through the backend's opener (the window asks the desktop,
    // without a shell). Only an http or https address of printable characters is passed on; anything
    // else is refused and logged. Headless: the address is only logged.
    static void OpenURL(const std::string& url);
    using UrlOpener = std::function<bool(const std::string& url)>;
    static void SetUrlOpener(UrlOpener opener);
    static bool IsOpenableUrl(const std::string& url);
    static const std::string& LastOpenedURL();
    static void Quit();
    // Frames per second the game asks of the window; -1 leaves the backend's own rate.
    static int targetFrameRate;
};
