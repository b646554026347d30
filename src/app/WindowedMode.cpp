#include "app/WindowedMode.h"

#include "app/AppContext.h"
#include "app/AppSession.h"
#include "app/AppSprites.h"
#include "app/ExitCode.h"
#include "app/ExitSave.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <chrono>
#include <ostream>
#include <sstream>

int RunWindowed(const AppContext& context)
{
    std::unique_ptr<SdlBackend> backend = SdlBackend::CreateWindow("Block Merge");
    if (context.options.safeArea) {
        const ScreenInfo screen = backend->Screen();
        if (!context.SafeArea(screen.width, screen.height)) return ExitCode::kUsage;
        const SafeAreaInset& inset = *context.options.safeArea;
        backend->SetSafeAreaInsets(inset.left, inset.top, inset.right, inset.bottom);
    }
    RegisterSprites(*backend, context.assets);
    // The desktop's browser, by the address alone: SDL starts the opener without a shell.
    Application::SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    struct OpenerReset {
        ~OpenerReset() { Application::SetUrlOpener({}); }
    } openerReset;

    SdlAudioDevice audio;
    NoHaptics haptics; // a recording stand-in would keep every pulse of a long session
    AppSession session(*backend, context.SessionServices(&audio, &haptics), context.script, context.out);
    Engine& engine = session.engine();
    while (!engine.QuitRequested()) {
        if (!session.Step()) {
            context.ReportScriptFailure(session.script()->ErrorLine(), session.script()->Error());
            return ExitCode::kUsage;
        }
        if (session.Killed()) return ExitCode::kOk; // no pause save, as after a crash
        if (AppSession::ReportStartUpFailure(context.err)) return ExitCode::kFailure;
    }
    // Closing the window is the desktop's way of leaving the app: save as on a pause.
    engine.SetApplicationPaused(true);
    const FrameTimings t = backend->AverageFrameTimings();
    std::ostringstream line;
    line << "Frame timings (average): frame " << t.frameMs << " ms, logic " << t.logicMs << " ms, drawing " << t.drawMs
         << " ms, present " << t.presentMs << " ms, " << t.sprites << " sprites, " << t.interfaceItems
         << " interface items";
    EngineLog::Info(line.str());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    return FinishExitSave(
        engine, [&] { return std::chrono::steady_clock::now() >= deadline; }, context.err);
}
