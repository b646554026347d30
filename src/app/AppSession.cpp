#include "app/AppSession.h"

#include "app/AppScenes.h"
#include "platform/Engine.h"
#include "platform/MainSceneReady.h"
#include "platform/RecordDump.h"
#include "platform/ScriptTargets.h"
#include "scenes/GameSceneSettings.h"

#include <chrono>
#include <ostream>
#include <thread>

namespace {
void ResetRunnerHooks()
{
    MainSceneReady::Reset();
    ScriptTargets::Clear();
    RecordDump::Clear();
}
} // namespace

AppSession::AppSession(IPlatformBackend& backend, Services services, std::optional<std::vector<ScriptCommand>> script,
                       std::ostream& out)
    : input_(backend), out_(out), clock_(services.clockStart.value_or(LocalDateTime::Now()),
                                         [this] { return engine_ ? engine_->time().realtime : 0; })
{
    ResetRunnerHooks();
    engine_ = std::make_unique<Engine>(input_, EngineServices{services.prefs, services.audio, services.haptics});
    if (script) Play(std::move(*script));
    GameSceneSettings::StandIns standIns;
    standIns.ads = services.ads;
    standIns.reviewFails = services.reviewFails;
    RegisterScenes(*engine_, services.dataFolder, services.assets, services.demo, services.timeHost, standIns);
}

AppSession::~AppSession()
{
    player_.reset();
    engine_.reset();
    ResetRunnerHooks();
}

void AppSession::Play(std::vector<ScriptCommand> commands)
{
    player_ = std::make_unique<ScriptPlayer>(
        std::move(commands), [this](PointerEvent e) { input_.Queue(e); }, out_,
        [this](double seconds) { clock_.Move(seconds); });
}

bool AppSession::RunUntilReady(std::optional<double> limitSeconds)
{
    const auto began = std::chrono::steady_clock::now();
    while (!MainSceneReady::IsSet()) {
        if (engine_->QuitRequested() || !MainSceneReady::Failure().empty()) return false;
        if (limitSeconds && engine_->time().realtime >= *limitSeconds) {
            const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - began;
            if (waited.count() >= kStartUpWallFloorSeconds) return false;
            std::this_thread::yield(); // let the service's thread answer
        }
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
    return !(player_ && player_->Failed());
}

bool AppSession::Step()
{
    if (!PlayDueCommands()) return false;
    engine_->RunFrame();
    return true;
}
