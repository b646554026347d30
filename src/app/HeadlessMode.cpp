/*
 * Plays the game without a window: start-up, then commands and frames until the time, the script
 * or the app ends the run, then the pause save and the wait for it. All times are the engine's,
 * not the computer's.
 */
#include "app/HeadlessMode.h"

#include "app/AppContext.h"
#include "app/AppSession.h"
#include "app/ExitCode.h"
#include "app/ExitSave.h"
#include "platform/Engine.h"
#include "platform/headless/HeadlessBackend.h"

#include <ostream>

namespace {
// Summed frame steps can fall a hair short: 60 steps of 1/60 s may give just under 1, and without
// the slack a one-second run would take a 61st frame.
constexpr double kClockSlack = 1e-9;
constexpr double kExitWaitSeconds = 5;
} // namespace

int RunHeadless(const AppContext& context)
{
    const RunnerOptions& options = context.options;
    HeadlessBackend backend;
    auto safeArea = context.SafeArea(backend.screen.width, backend.screen.height);
    // SafeArea has already written the message.
    if (!safeArea) return ExitCode::kUsage;
    backend.screen.safeArea = *safeArea;

    AppSession session(backend, context.SessionServices(nullptr), context.script, context.out);
    Engine& engine = session.engine();
    if (!session.RunUntilReady(AppSession::kStartUpLimitSeconds)) {
        // The order matters: a start-up failure comes before a quit, and what is left is the time
        // limit.
        if (AppSession::ReportStartUpFailure(context.err)) return ExitCode::kFailure;
        if (engine.QuitRequested()) return ExitCode::kOk;
        context.err << "blockmerge: the main scene was not ready after " << AppSession::kStartUpLimitSeconds
                    << " s of start-up" << std::endl;
        return ExitCode::kFailure;
    }

    // The seconds asked for count from the ready scene, so start-up takes nothing from them.
    const double start = engine.time().realtime;
    for (;;) {
        if (!session.PlayDueCommands()) {
            context.ReportScriptFailure(session.script()->ErrorLine(), session.script()->Error());
            return ExitCode::kUsage;
        }
        // As a crash or a swipe-away: no pause notification, so no pause save.
        if (session.Killed()) return ExitCode::kOk;
        // A given number of seconds decides even when the script finishes sooner. Without one the
        // script decides, so a run needs one of the two.
        bool done = options.seconds ? engine.time().realtime - start + kClockSlack >= *options.seconds
                                    : session.script()->Finished();
        if (done || engine.QuitRequested()) break;
        engine.RunFrame();
    }
    // Only a note: the run still goes on to save and keeps its exit status.
    if (session.HasScript() && !session.script()->Finished())
        context.err << "blockmerge: " << options.scriptPath.value_or("script") << ":" << session.script()->CurrentLine()
                    << ": the run ended before this command finished" << std::endl;

    engine.SetApplicationPaused(true);
    const double exitAt = engine.time().realtime;
    return FinishExitSave(
        engine, [&] { return engine.time().realtime - exitAt >= kExitWaitSeconds; }, context.err);
}
