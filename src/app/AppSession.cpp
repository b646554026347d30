/*
 * Ties one run together: script commands put pointer events into input_, the backend the engine
 * was built on, and can move the device clock, which otherwise follows the engine's time. Each
 * step plays the due commands and then runs a frame.
 */
#include "app/AppSession.h"

#include "app/AppScenes.h"
#include "platform/Engine.h"
#include "platform/MainSceneReady.h"
#include "platform/ScopedStatic.h"
#include "platform/local/CloudFolderChoice.h"
#include "scenes/GameSceneSettings.h"

#include <ostream>

// The clock is built before the engine, so it counts 0 seconds passed while engine_ is still null.
AppSession::AppSession(IPlatformBackend& backend, Services services, std::optional<std::vector<ScriptCommand>> script,
                       std::ostream& out)
    : input_(backend), out_(out), clock_(services.clockStart.value_or(LocalDateTime::Now()),
                                         [this] { return engine_ ? engine_->time().realtime : 0; })
{
    // A run starts as a fresh process would, also when it is not the first one in the process (tests,
    // tools that play many sessions): catalogues, records, events and the runner's hooks.
    ScopedStatics::ResetAll();
    engine_ = std::make_unique<Engine>(input_, EngineServices{services.prefs, services.audio, services.haptics});
    if (script) Play(std::move(*script));
    GameSceneSettings::StandIns standIns;
    standIns.ads = services.ads;
    standIns.reviewFails = services.reviewFails;
    // The demo and a session without a store choose no cloud folder. A default choice is left
    // unset in standIns, and only another folder is passed on.
    if (services.prefs && !services.demo) {
        const CloudFolderChoice cloud =
            CloudFolderChoice::Choose(services.dataFolder, services.cloudDir, *services.prefs);
        if (!cloud.isDefault) standIns.cloudFolder = cloud.folder;
    }
    RegisterScenes(*engine_, services.dataFolder, services.assets, services.demo, services.timeHost, standIns);
}

AppSession::~AppSession()
{
    // The player goes first, then the engine; the statics are reset last, so that whatever the
    // engine's teardown leaves in them is cleared too.
    player_.reset();
    engine_.reset();
    ScopedStatics::ResetAll();
}

void AppSession::Play(std::vector<ScriptCommand> commands)
{
    player_ = std::make_unique<ScriptPlayer>(
        std::move(commands), [this](PointerEvent e) { input_.Queue(e); }, out_,
        [this](double seconds) { clock_.Move(seconds); });
}

bool AppSession::RunUntilReady(std::optional<double> limitSeconds)
{
    // A scene that is already ready returns true without a frame. The limit is compared with the
    // engine's whole running time, not the time since this call, and is tested between frames, so
    // the last frame may pass it.
    while (!MainSceneReady::IsSet()) {
        if (engine_->QuitRequested() || !MainSceneReady::Failure().empty()) return false;
        if (limitSeconds && engine_->time().realtime >= *limitSeconds) return false;
        engine_->RunFrame();
    }
    return true;
}

bool AppSession::ReportStartUpFailure(std::ostream& err)
{
    if (MainSceneReady::Failure().empty()) return false;
    err << "blockmerge: start-up failed: " << MainSceneReady::Failure() << std::endl;
    return true;
}

bool AppSession::PlayDueCommands()
{
    if (player_ && MainSceneReady::IsSet()) player_->BeforeFrame(*engine_);
    // Read after BeforeFrame, so a command that fails in this call is reported at once; without a
    // script the answer is true.
    return !(player_ && player_->Failed());
}

bool AppSession::Step()
{
    if (!PlayDueCommands()) return false;
    engine_->RunFrame();
    return true;
}
