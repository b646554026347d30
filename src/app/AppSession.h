#pragma once
#include "app/DeviceClock.h"
#include "app/ScriptCommand.h"
#include "app/ScriptPlayer.h"
#include "app/ScriptedInputBackend.h"
#include "platform/local/LocalAdsSdk.h"

#include <ctime>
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

// One run of the game on a backend: the engine with its services, the registered scenes, the device
// clock and the script, which starts once the main scene is ready. Puts back every scene and run static
// (ScopedStatics) at both ends, so nothing of an earlier run leaks into this one.
class AppSession {
public:
    struct Services {
        std::filesystem::path dataFolder;
        std::filesystem::path assets;
        IPreferenceStore* prefs = nullptr;
        IAudioDevice* audio = nullptr; // null: silence
        IHaptics* haptics = nullptr;   // null: recorded pulses
        bool demo = false;
        // The device's local time when the run starts; unset: the local time as it reads now.
        std::optional<std::tm> clockStart;
        std::string timeHost; // empty: no network time
        // What the stand-in advertising SDK and review flow do (--ads, --review).
        LocalAdsBehaviour ads = LocalAdsBehaviour::Fill;
        bool reviewFails = false;
        // The cloud folder the player named this run (--cloud-dir or its variable); unset: the stored one.
        std::optional<std::string> cloudDir = std::nullopt;
    };

    // Start-up waits for services a frame at a time; on a simulated clock, which waits for the
    // services' threads before each frame, anything slower is stuck.
    static constexpr double kStartUpLimitSeconds = 600;

    AppSession(IPlatformBackend& backend, Services services, std::optional<std::vector<ScriptCommand>> script,
               std::ostream& out);
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    Engine& engine() { return *engine_; }

    // Runs frames until the main scene is ready; false when the app quit first, start-up failed, or
    // `limitSeconds` of the engine's real time went by (no limit when unset).
    bool RunUntilReady(std::optional<double> limitSeconds);
    // When start-up has failed, says why on `err` and returns true.
    static bool ReportStartUpFailure(std::ostream& err);
    // Plays the script commands due before the next frame (none before the main scene is ready);
    // false once the script has failed.
    bool PlayDueCommands();
    // Due commands, then one frame; false (and no frame) once the script has failed.
    bool Step();

    // Replaces the script with these commands, for a driver that decides as it plays.
    void Play(std::vector<ScriptCommand> commands);

    bool HasScript() const { return player_ != nullptr; }
    // The script said "kill": end the run now, without the pause notification.
    bool Killed() const { return player_ && player_->Killed(); }
    const ScriptPlayer* script() const { return player_.get(); }

private:
    ScriptedInputBackend input_;
    std::ostream& out_;
    DeviceClock clock_; // declared before the engine, so that it outlives it
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<ScriptPlayer> player_;
};
