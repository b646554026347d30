#pragma once
#include "app/ScriptCommand.h"
#include "app/ScriptPlayer.h"
#include "app/ScriptedInputBackend.h"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Engine;
class IAudioDevice;
class IHaptics;
class IPreferenceStore;

// One run of the game on a backend: the engine with its services, the registered scenes and the
// script, which starts once the main scene is ready. Clears the runner hooks (scene ready, script
// targets, record dump) at both ends, so nothing of an earlier run leaks into this one.
class AppSession {
public:
    struct Services {
        std::filesystem::path dataFolder;
        IPreferenceStore* prefs = nullptr;
        IAudioDevice* audio = nullptr; // null: silence
        IHaptics* haptics = nullptr;   // null: recorded pulses
        bool demo = false;
        std::string timeHost; // empty: no network time
    };

    // Start-up waits for services a frame at a time; on a simulated clock anything slower is stuck.
    static constexpr double kStartUpLimitSeconds = 600;

    AppSession(IPlatformBackend& backend, Services services, std::optional<std::vector<ScriptCommand>> script,
               std::ostream& out);
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    Engine& engine() { return *engine_; }

    // Runs frames until the main scene is ready; false when the app quit first or `limitSeconds` of
    // real time went by (no limit when unset).
    bool RunUntilReady(std::optional<double> limitSeconds);
    // Plays the script commands due before the next frame (none before the main scene is ready);
    // false once the script has failed.
    bool PlayDueCommands();
    // Due commands, then one frame; false (and no frame) once the script has failed.
    bool Step();

    bool HasScript() const { return player_ != nullptr; }
    const ScriptPlayer* script() const { return player_.get(); }

private:
    ScriptedInputBackend input_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<ScriptPlayer> player_;
};
