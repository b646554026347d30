#pragma once
#include <string>

// Process-wide facts and requests: the device language, opening a page, quitting.
class Application {
public:
    // "English", "Russian", ... as the device reports it; the desktop takes it from --lang.
    static std::string systemLanguage();
    static void SetSystemLanguage(std::string language);
    static void OpenURL(const std::string& url);
    static const std::string& LastOpenedURL();
    static void Quit();
    // Frames per second the game asks of the window; -1 leaves the backend's own rate.
    static int targetFrameRate;
};
