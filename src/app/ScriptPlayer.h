#pragma once
#include "app/ScriptCommand.h"
#include "platform/Backend.h"

#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

class Engine;

// Plays a runner script on a running engine, between frames. Clicks and drags are pointer events
// spread over frames as a player's finger would make them (press; a frame later, release — or move, then release);
// waits count the engine's real (unscaled) clock; pause, resume, dump, targets, text and clock take no
// time. Kill stops the script at once and leaves ending the run to the runner.
class ScriptPlayer {
public:
    using PointerSink = std::function<void(PointerEvent)>;
    using ClockMover = std::function<void(double seconds)>; // moves the device clock

    ScriptPlayer(std::vector<ScriptCommand> commands, PointerSink pointer, std::ostream& out,
                 ClockMover moveClock = {});

    // Runs every command that is due before the engine's next frame.
    void BeforeFrame(Engine& engine);

    // Every command has run, including the frame of the last pointer event.
    bool Finished() const
    {
        return failed_ || killed_ || (next_ >= commands_.size() && gestures_.empty() && !waiting_ && !eventInFlight_);
    }
    bool Failed() const { return failed_; }
    // A "kill" ran: the run must end now, without the pause notification.
    bool Killed() const { return killed_; }
    // Line and message of the fault that stopped the script.
    int ErrorLine() const { return errorLine_; }
    const std::string& Error() const { return error_; }
    // The line of the command still to run (or running), for reporting a script cut short.
    int CurrentLine() const;

private:
    // Returns false when the command needs frames to pass before the next one.
    bool Run(const ScriptCommand& command, Engine& engine);
    void SendNextGestureEvent();
    // Stops the script; returns false so a command can end with it.
    bool Fail(const ScriptCommand& command, std::string message);

    std::vector<ScriptCommand> commands_;
    PointerSink pointer_;
    std::ostream& out_;
    ClockMover moveClock_;
    size_t next_ = 0;
    std::deque<PointerEvent> gestures_; // one a frame
    bool eventInFlight_ = false;        // sent for the coming frame
    bool waiting_ = false;
    double waitUntil_ = 0;
    bool failed_ = false;
    bool killed_ = false;
    int errorLine_ = 0;
    std::string error_;
    int runningLine_ = 0;
};
