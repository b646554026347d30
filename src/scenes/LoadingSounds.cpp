/*
 * Synthesises the game's sounds as background work, once per data folder unless it fails, and
 * gives them to the audio controller when they are ready. Build starts or reuses the work and
 * returns a controller without waiting for it; a SoundsLoading component beside the controller
 * polls the shared future each frame, fills the controller and removes itself. AwaitReady finishes
 * the same step by blocking. A failure to read or synthesise the sounds is logged and leaves the
 * game silent instead of stopping it.
 */
#include "scenes/LoadingSounds.h"

#include "platform/AwaitedWork.h"
#include "platform/BackgroundWork.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "scenes/MainSceneSettings.h"
#include "scenes/art/SoundFactory.h"
#include "scenes/templates/AudioControllerTemplate.h"
#include "scenes/templates/SoundsDatabaseBuilder.h"
#include "ui/AudioController.h"

#include <future>
#include <map>
#include <memory>
#include <mutex>

namespace {
using Sounds = std::shared_ptr<const GameSounds>;

std::mutex g_madeMutex;
// Guarded by g_madeMutex. The futures are shared, so several starts with the same folder can each
// read one result.
std::map<std::filesystem::path, std::shared_future<Sounds>> g_made;

// Reads the definitions here (a fault in them is reported at once) and synthesises on a worker.
std::shared_future<Sounds> Synthesise(const std::filesystem::path& dataFolder)
{
    std::lock_guard lock(g_madeMutex);
    if (auto it = g_made.find(dataFolder); it != g_made.end()) return it->second;
    const std::filesystem::path file = dataFolder / "sounds.json";
    // The capture runs SoundBank::Load on the calling thread; if it throws, nothing has entered
    // g_made and the next start reads the file again.
    auto work = [bank = SoundBank::Load(file), name = file.string()] {
        return std::make_shared<const GameSounds>(SoundFactory::Build(bank, SoundFactory::kDefaultSampleRate, name));
    };
    return g_made[dataFolder] = std::async(kBackgroundLaunch, std::move(work)).share();
}

void Forget(const std::filesystem::path& dataFolder)
{
    std::lock_guard lock(g_madeMutex);
    g_made.erase(dataFolder); // a later start tries again
}

void ReportSilence(const std::exception& e)
{
    EngineLog::Error(std::string("Sounds: the game plays without sound: ") + e.what());
}

AudioControllerTemplate::Tuning Tuning(const std::filesystem::path& dataFolder)
{
    try {
        return MainSceneSettings::Load(dataFolder).audio;
    } catch (const std::exception& e) {
        EngineLog::Warning(std::string("Sounds: default volumes, the scene settings cannot be read: ") + e.what());
        return {};
    }
}

// Waits for the worker's sounds, a frame at a time, and hands them to the controller.
class SoundsLoading : public Component {
public:
    std::shared_future<Sounds> sounds;
    std::filesystem::path dataFolder;
    Ref<AudioController> controller;
    // A simulated clock waits for the synthesis: the sounds arrive on the first frame, whatever the load.
    AwaitedWork::Registration awaited;

    void Finish()
    {
        // Both Update and AwaitReady can get here before the component is gone.
        if (finished_) return;
        finished_ = true;
        try {
            // get() blocks until the work is done and rethrows its exception here, so that the
            // handler can drop the folder's failed result from g_made.
            SoundsDatabase database = SoundsDatabaseBuilder::Register(Engine::Current().audio(), *sounds.get());
            if (controller) controller->soundsDatabase = std::move(database);
        } catch (const std::exception& e) {
            Forget(dataFolder);
            ReportSilence(e);
        }
        GameObject::Destroy(this);
    }

protected:
    void Update() override
    {
        // Deferred work (no threads) runs here, in Finish().
        if (sounds.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) Finish();
    }

private:
    bool finished_ = false;
};
} // namespace

AudioController& LoadingSounds::Build(GameObject& parent, const std::filesystem::path& dataFolder)
{
    // Stays invalid if the definitions cannot be read; the controller is then built without a
    // SoundsLoading.
    std::shared_future<Sounds> sounds;
    try {
        sounds = Synthesise(dataFolder);
    } catch (const std::exception& e) {
        ReportSilence(e);
    }
    AudioController& controller = AudioControllerTemplate::Build(&parent, {}, Tuning(dataFolder));
    if (sounds.valid()) {
        auto& loading = controller.gameObject().AddComponent<SoundsLoading>();
        loading.sounds = std::move(sounds);
        loading.dataFolder = dataFolder;
        loading.controller = &controller;
        // Holds its own copy of the future, so the wait does not depend on the component staying
        // alive.
        loading.awaited = AwaitedWork::Register([sounds = loading.sounds] { sounds.wait(); });
    }
    return controller;
}

void LoadingSounds::AwaitReady()
{
    if (!Engine::HasCurrent()) return;
    for (SoundsLoading* loading : Engine::Current().FindObjectsOfType<SoundsLoading>(true)) loading->Finish();
}
