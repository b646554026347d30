/*
 * Plays the script as a small state machine that is moved on once before each frame. BeforeFrame
 * first serves what is under way, a gesture or a wait, and otherwise runs commands in a row until
 * one needs frames to pass. Clicks and drags fill gestures_, which empties by one event a frame. A
 * fault or a kill is final: later calls run nothing more.
 */
#include "app/ScriptPlayer.h"

#include "app/ShownText.h"
#include "app/TargetList.h"
#include "app/TargetLocator.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RecordDump.h"

#include <ostream>

namespace {
// Frames start on a clock of whole 1/60 s steps summed in floating point.
constexpr double kClockSlack = 1e-9;
} // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, PointerSink pointer, std::ostream& out,
                           ClockMover moveClock)
    : commands_(std::move(commands)), pointer_(std::move(pointer)), out_(out), moveClock_(std::move(moveClock))
{
}

// next_ has already moved past a command that is still taking frames, so its line comes from
// runningLine_. The result is 0 when nothing is left.
int ScriptPlayer::CurrentLine() const
{
    if (!gestures_.empty() || waiting_ || eventInFlight_) return runningLine_;
    return next_ < commands_.size() ? commands_[next_].line : 0;
}

bool ScriptPlayer::Fail(const ScriptCommand& command, std::string message)
{
    failed_ = true;
    errorLine_ = command.line;
    error_ = std::move(message);
    return false;
}

void ScriptPlayer::BeforeFrame(Engine& engine)
{
    // Being called again means the frame that carried the last event is over. Finished relies on
    // this to hold the end back until then.
    eventInFlight_ = false;
    if (failed_ || killed_) return;
    // Returns even after the last event, so a click sends its press before one frame and its
    // release before the next, and the following command runs before the third.
    if (!gestures_.empty()) return SendNextGestureEvent();
    if (waiting_) {
        // Summed steps of 1/60 s can land a hair below the target; without the slack such a wait
        // would last one frame too long.
        if (engine.time().realtime + kClockSlack < waitUntil_) return;
        waiting_ = false;
    }
    while (!failed_ && !killed_ && next_ < commands_.size()) {
        const ScriptCommand& command = commands_[next_++];
        runningLine_ = command.line;
        if (!Run(command, engine)) return;
    }
}

bool ScriptPlayer::Run(const ScriptCommand& command, Engine& engine)
{
    using Kind = ScriptCommand::Kind;
    switch (command.kind) {
    case Kind::Wait:
        if (command.seconds <= 0) return true;
        waiting_ = true;
        waitUntil_ = engine.time().realtime + command.seconds;
        return false;
    case Kind::Click: {
        auto at = TargetLocator::Press(engine, command.target);
        if (!at.ok()) return Fail(command, "click: " + at.error);
        gestures_ = {{PointerEvent::Kind::Down, at.point}, {PointerEvent::Kind::Up, at.point}};
        break;
    }
    case Kind::Drag: {
        auto from = TargetLocator::Press(engine, command.target);
        if (!from.ok()) return Fail(command, "drag: " + from.error);
        // Both ends are located before the press is sent, so a drag with a bad end sends no events
        // at all.
        auto to = TargetLocator::Press(engine, command.target2);
        if (!to.ok()) return Fail(command, "drag: " + to.error);
        gestures_ = {{PointerEvent::Kind::Down, from.point},
                     {PointerEvent::Kind::Move, to.point},
                     {PointerEvent::Kind::Up, to.point}};
        break;
    }
    case Kind::Pause: engine.SetApplicationPaused(true); return true;
    case Kind::Resume: engine.SetApplicationPaused(false); return true;
    case Kind::Dump: {
        auto text = RecordDump::Dump();
        if (!text) return Fail(command, "dump: there is no player record to print");
        out_ << *text << '\n' << std::flush;
        return true;
    }
    case Kind::Targets: out_ << TargetList::ToJson(TargetList::Current(engine)) << '\n' << std::flush; return true;
    case Kind::Text: {
        ShownText::Result shown = ShownText::Of(engine, command.target);
        if (!shown.ok()) return Fail(command, "text: " + shown.error);
        out_ << shown.text << '\n' << std::flush;
        return true;
    }
    case Kind::Clock:
        // Calling an empty std::function would throw, so a run without a clock mover reports a
        // script fault instead.
        if (!moveClock_) return Fail(command, "clock: this run has no device clock to move");
        moveClock_(command.seconds);
        return true;
    case Kind::Kill:
        EngineLog::Info("Script line " + std::to_string(command.line) + ": kill, the run ends without the pause save");
        killed_ = true;
        return false;
    }
    // The first step of a gesture goes with the coming frame.
    SendNextGestureEvent();
    return false;
}

// gestures_ must not be empty, since front on an empty deque is undefined. BeforeFrame tests for
// that, and Run calls this right after filling the queue.
void ScriptPlayer::SendNextGestureEvent()
{
    pointer_(gestures_.front());
    gestures_.pop_front();
    eventInFlight_ = true;
}
