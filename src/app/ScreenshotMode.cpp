/*
 * Drives a session on an offscreen backend through start-up, the script and a number of plain
 * frames, then saves the picture as a PNG. The backend gets its insets and sprites before the
 * session is built on it, and is declared first so that it outlives the session. Bad insets and
 * script faults return kUsage; start-up and writing failures return kFailure.
 */
#include "app/ScreenshotMode.h"

#include "app/AppContext.h"
#include "app/AppSession.h"
#include "app/AppSprites.h"
#include "app/ExitCode.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/sdl/SdlBackend.h"

#include <ostream>

namespace {
constexpr int kWidth = 540;
constexpr int kHeight = 960;
} // namespace

int RunScreenshot(const AppContext& context)
{
    const RunnerOptions& options = context.options;
    // Asked before a backend exists, so insets that do not suit this size cost no start-up.
    if (!context.SafeArea(kWidth, kHeight)) return ExitCode::kUsage;

    std::unique_ptr<SdlBackend> backend = SdlBackend::CreateOffscreen(kWidth, kHeight);
    if (const auto& inset = options.safeArea)
        backend->SetSafeAreaInsets(inset->left, inset->top, inset->right, inset->bottom);
    RegisterSprites(*backend, context.assets);

    AppSession session(*backend, context.SessionServices(nullptr), context.script, context.out);
    if (!session.RunUntilReady(AppSession::kStartUpLimitSeconds)) {
        // Not being ready has two causes: a failure that ReportStartUpFailure prints itself, or
        // simply running out of time, which gets the message below.
        if (AppSession::ReportStartUpFailure(context.err)) return ExitCode::kFailure;
        context.err << "blockmerge: the main scene was not ready after " << AppSession::kStartUpLimitSeconds
                    << " s of start-up; no screenshot" << std::endl;
        return ExitCode::kFailure;
    }
    while (session.HasScript() && !session.script()->Finished())
        if (!session.Step()) {
            context.ReportScriptFailure(session.script()->ErrorLine(), session.script()->Error());
            return ExitCode::kUsage;
        }
    // After a kill the last frame drawn is the shot.
    const int frames =
        session.Killed() ? 0 : options.frames.value_or(session.HasScript() ? 1 : RunnerOptions::kDefaultFrames);
    // --frames 5 draws 5 frames; without the flag it is 1 after a script and 300 otherwise. After
    // a kill it is 0, whatever --frames says.
    for (int i = 0; i < frames; ++i) session.engine().RunFrame();

    if (!backend->SavePng(options.screenshotPath)) {
        context.err << "blockmerge: cannot write the screenshot '" << options.screenshotPath << "'" << std::endl;
        return ExitCode::kFailure;
    }
    EngineLog::Info("Screenshot written to " + options.screenshotPath);
    return ExitCode::kOk;
}
