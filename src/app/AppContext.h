#pragma once
#include "app/AppSession.h"
#include "app/RunnerOptions.h"
#include "app/ScriptCommand.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

class IPreferenceStore;

// What every mode of the runner gets once the command line, the script and the save store are ready.
struct AppContext {
    const RunnerOptions& options;
    std::filesystem::path dataFolder;
    std::filesystem::path assets; // the game's data folder
    IPreferenceStore& prefs;
    std::optional<std::vector<ScriptCommand>> script;
    std::ostream& out;
    std::ostream& err;

    // What a session of this run needs; audio null: silence; haptics null: recorded pulses.
    AppSession::Services SessionServices(IAudioDevice* audio, IHaptics* haptics = nullptr) const;
    // "blockmerge: FILE:LINE: message" for a script that stopped.
    void ReportScriptFailure(int line, const std::string& message) const;
    // The --safe-area rectangle on a screen of this size; nullopt (and a message) when it leaves nothing.
    // Without --safe-area: the whole screen.
    std::optional<Rect> SafeArea(int width, int height) const;
};
