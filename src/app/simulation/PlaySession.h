#pragma once
#include "app/AppSession.h"
#include "platform/headless/HeadlessBackend.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

class IPreferenceStore;
struct User;

// One run of the real game, headless, played by a program rather than a script file: it says one runner
// command at a time ("click SpawnButton", "drag mob:0 mob:1", "wait 2") and reads what is on screen
// between them. The record lives in the given store, so a later session on the same store continues it.
class PlaySession {
public:
    struct Options {
        std::filesystem::path dataFolder; // the log and the stand-in cloud copy live here
        std::filesystem::path assets;
        IPreferenceStore* prefs = nullptr;
        std::tm clockStart{};
        // Longer frames play faster; the game's timers still see every second.
        double frameSeconds = 1.0 / 20.0;
    };

    explicit PlaySession(const Options& options);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // False when the main scene did not come up.
    bool Start();
    // Plays one runner command to its end; false when the game refused it (a name not on screen).
    bool Do(const std::string& line);
    // Why the last command was refused (empty when it was not).
    const std::string& Refusal() const { return refusal_; }
    bool Click(const std::string& name) { return Do("click " + name); }
    bool Drag(const std::string& from, const std::string& to) { return Do("drag " + from + " " + to); }
    void Wait(double seconds);
    // Leaves the game as a phone does when it is put away: the pause notification, then the end.
    void Leave();

    // What a script could click or drag now.
    const std::vector<std::string>& Targets();
    bool Shows(const std::string& name);
    // The first target whose name starts with the prefix; empty when none does.
    std::string FirstStartingWith(const std::string& prefix);

    // Unscaled seconds since the main scene was ready.
    double Seconds() const;
    // The length of one frame of this run.
    double FrameSeconds() const { return frameSeconds_; }
    Engine& engine() { return session_->engine(); }

private:
    HeadlessBackend backend_;
    std::ostringstream output_;
    std::unique_ptr<AppSession> session_;
    double readyAt_ = 0;
    double frameSeconds_ = 0;
    std::vector<std::string> targets_;
    bool targetsFresh_ = false;
    std::string refusal_;
};
