/*
 * Gives game code static calls for time, input, preferences and the application, and forwards them
 * to the running engine. The Time, Input and PlayerPrefs functions ask Engine::Current() on each
 * call and keep nothing here, so an engine must be current first. The language, the last opened
 * address and the opener sit in function-local statics instead, independent of the engine. OpenURL
 * passes an address through IsOpenableUrl, records and logs it, then hands it to the opener.
 */
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/PreferenceStore.h"
#include "platform/Time.h"

double Time::time()
{
    return Engine::Current().time().time;
}
double Time::realtimeSinceStartup()
{
    return Engine::Current().time().realtime;
}
float Time::deltaTime()
{
    return Engine::Current().time().deltaTime;
}
float Time::unscaledDeltaTime()
{
    return Engine::Current().time().unscaledDeltaTime;
}
float Time::timeScale()
{
    return Engine::Current().time().timeScale;
}
void Time::setTimeScale(float scale)
{
    // A negative scale is stored as 0, so -0.5 stops scaled time instead of running it backwards.
    Engine::Current().time().timeScale = scale < 0 ? 0 : scale;
}
int64_t Time::frameCount()
{
    return Engine::Current().time().frameCount;
}

bool Input::GetMouseButtonDown(int button)
{
    // Button 0 is the one pointer tracked; another number gives false before the engine is asked.
    return button == 0 && Engine::Current().input().downThisFrame;
}
bool Input::GetMouseButtonUp(int button)
{
    return button == 0 && Engine::Current().input().upThisFrame;
}
bool Input::GetMouseButton(int button)
{
    return button == 0 && Engine::Current().input().held;
}
Vec3 Input::mousePosition()
{
    Vec2 p = Engine::Current().input().position;
    return {p.x, p.y, 0};
}
bool Input::IsPointerOverInterface()
{
    return Engine::Current().input().pressOverInterface;
}
bool Input::GetKeyDown(KeyCode key)
{
    for (KeyCode down : Engine::Current().input().keysDown)
        if (down == key) return true;
    return false;
}

bool PlayerPrefs::HasKey(const std::string& key)
{
    return Engine::Current().prefs().HasKey(key);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback)
{
    // The fallback is returned when the store has no value, and is not written to it.
    return Engine::Current().prefs().GetString(key).value_or(fallback);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value)
{
    Engine::Current().prefs().SetString(key, value);
}
void PlayerPrefs::DeleteKey(const std::string& key)
{
    Engine::Current().prefs().DeleteKey(key);
}
void PlayerPrefs::Save()
{
    Engine::Current().prefs().Flush();
}

namespace {
std::string& Language()
{
    // Built on the first call, so static initializers in other files can use it whatever their
    // order.
    static std::string language = "English";
    return language;
}
std::string& LastUrl()
{
    static std::string url;
    return url;
}
} // namespace

int Application::targetFrameRate = -1;
std::string Application::systemLanguage()
{
    return Language();
}
void Application::SetSystemLanguage(std::string language)
{
    Language() = std::move(language);
}
namespace {
Application::UrlOpener& Opener()
{
    static Application::UrlOpener opener;
    return opener;
}
} // namespace

void Application::SetUrlOpener(UrlOpener opener)
{
    Opener() = std::move(opener);
}

bool Application::IsOpenableUrl(const std::string& url)
{
    const bool http = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    // A page shipped with the game (the privacy policy) opens from its folder; no other local file does.
    const bool localPage =
        url.rfind("file:///", 0) == 0 && url.size() > 13 && url.compare(url.size() - 5, 5, ".html") == 0;
    if ((!http && !localPage) || url.size() > 2048) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f) return false; // no spaces, controls or bytes a shell or a terminal reads
    return true;
}

void Application::OpenURL(const std::string& url)
{
    if (!IsOpenableUrl(url)) {
        EngineLog::Warning("Open URL refused: not a plain http(s) address or a local page");
        return;
    }
    // Recorded before the opener runs, so LastOpenedURL reports an accepted address even if
    // opening it fails; a refused one leaves the previous value.
    LastUrl() = url;
    EngineLog::Info("Open URL: " + url);
    // With no opener set, the address is just recorded and logged, without a warning.
    if (Opener() && !Opener()(url)) EngineLog::Warning("Open URL: the desktop could not open " + url);
}
const std::string& Application::LastOpenedURL()
{
    return LastUrl();
}
void Application::Quit()
{
    // Does nothing when no engine is current.
    if (Engine::HasCurrent()) Engine::Current().RequestQuit();
}
