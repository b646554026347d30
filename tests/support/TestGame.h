#pragma once
#include "core/Enums.h"
#include "core/FixedLocalTime.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/headless/HeadlessBackend.h"

#include <memory>
#include <string>

class Button;

// A game on the headless backend with an in-memory store and a captured log. Steps the simulated
// clock; clicks interface objects; drags between world objects.
class TestGame {
public:
    static constexpr const char* kPrivacyAcceptedKey = "PrivacyPolicy";

    TestGame();
    ~TestGame();

    Engine& engine() { return *engine_; }
    HeadlessBackend& backend() { return backend_; }
    MemoryPreferenceStore& prefs() { return prefs_; }
    SilentAudioDevice& audio() { return audio_; }
    RecordingHaptics& haptics() { return haptics_; }
    LogCapture& log() { return *log_; }

    void Step(int frames = 1) { engine_->RunFrames(frames); }
    // Steps whole frames until at least `seconds` of simulated time have passed.
    void StepSeconds(double seconds);
    // Steps until the predicate holds; false if it did not within maxFrames.
    template <class F> bool StepUntil(F predicate, int maxFrames = 100000)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (predicate()) return true;
            Step();
        }
        return predicate();
    }

    // Press and release over the centre of a named interface object, as a player would (runs a frame).
    void Click(const std::string& objectName);
    void Click(GameObject& object);
    // Press over one world object, move, release over another, one frame each.
    void Drag(GameObject& from, GameObject& to);
    Vec2 ScreenPointOf(GameObject& object) const;

    // How many times the sound was played (within the device's bounded history).
    int Played(SoundType type) const;
    // The player record as the store holds it ("" when there is none).
    std::string StoredRecord() const;

    GameObject* Find(const std::string& name) const { return engine_->FindObjectByName(name, true); }

    // Registers a scene built by `build` and loads it at the end of the next frame.
    void LoadScene(int index, std::function<void()> build);

private:
    // Fresh records carry a fixed creation time: tests never read the wall clock.
    FixedLocalTime clock_;
    MemoryPreferenceStore prefs_;
    SilentAudioDevice audio_;
    RecordingHaptics haptics_;
    HeadlessBackend backend_;
    std::unique_ptr<LogCapture> log_;
    std::unique_ptr<Engine> engine_;
};
