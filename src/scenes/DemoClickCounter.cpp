/*
 * Restores a click count at start, raises it with each press and writes it back when the
 * application pauses. Count and ShowCount keep the label equal to `clicks_`, which the dump
 * provider reads afresh whenever it is called.
 */
#include "scenes/DemoClickCounter.h"

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/MainSceneReady.h"
#include "platform/PlayerPrefs.h"
#include "platform/RecordDump.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <charconv>

DemoClickCounter::DemoClickCounter(Button& button, Text& label) : button_(&button), label_(&label) {}

std::string DemoClickCounter::LabelFor(int clicks)
{
    if (Application::systemLanguage() == "Russian") return "Нажатий: " + std::to_string(clicks);
    return "Clicks: " + std::to_string(clicks);
}

void DemoClickCounter::Start()
{
    // Carries on from the last pause save; a value that is not a count starts again from zero.
    std::string saved = PlayerPrefs::GetString(kSavedKey, "0");
    auto [ptr, ec] = std::from_chars(saved.data(), saved.data() + saved.size(), clicks_);
    // Each test catches a different case: text without a leading number or too large for an int
    // sets `ec`, "12abc" stops short of the end, and "-5" parses fully but is negative.
    if (ec != std::errc() || ptr != saved.data() + saved.size() || clicks_ < 0) clicks_ = 0;

    if (button_) clicked_ = button_->onClick.Subscribe([this] { Count(); });
    RecordDump::SetProvider([this] { return "{\"clicks\":" + std::to_string(clicks_) + "}"; });
    ShowCount();
    MainSceneReady::Signal();
}

void DemoClickCounter::OnDestroy()
{
    // The provider captures `this`, so it must not outlive the component.
    RecordDump::Clear();
}

void DemoClickCounter::OnApplicationPause(bool paused)
{
    if (!paused) return;
    PlayerPrefs::SetString(kSavedKey, std::to_string(clicks_));
    EngineLog::Info("Demo saved " + std::to_string(clicks_) + " clicks");
}

void DemoClickCounter::Count()
{
    ++clicks_;
    ShowCount();
}

void DemoClickCounter::ShowCount()
{
    if (label_) label_->text = LabelFor(clicks_);
}
