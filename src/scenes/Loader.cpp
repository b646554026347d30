/*
 * Runs start-up as one coroutine that starts a service, waits until it reports ready and only then
 * goes on to the next. Sign-in and the record it should bring share one deadline; if it passes or
 * the sign-in fails, the local record or a new one is used. RuntimeDB::localUser is the state the
 * steps share, and saving is allowed only after it is filled. Two endless tasks stay behind, one
 * saving the record and one logging it.
 */
#include "scenes/Loader.h"
#include "core/RunCarryOver.h"

#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "core/UserJson.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/RecordDump.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "scenes/SODatabasesInstanceService.h"
#include "services/AdsController.h"
#include "services/BackendService.h"
#include "services/CloudSaveController.h"
#include "services/CloudSaveManager.h"
#include "services/GamesService.h"

#include <sstream>
#include <stdexcept>

void Loader::Awake()
{
    RunCarryOver::Reset(); // a run starts here: its main scene has not started yet
    StartTask(InitializeGameParameters());
    GameObject::DontDestroyOnLoad(gameObject());
    GameLogger::enableLogging = isLoggingEnabled;
}

Task Loader::InitializeGameParameters()
{
    StartTask(CheckForUser());
    co_await NextFrame();

    state_ = State::BackendWait;
    // A service that is not set is skipped, and the wait also ends if the service is destroyed
    // meanwhile, so neither case can hold start-up for ever.
    if (backendService) {
        backendService->StartTask(backendService->Init());
        co_await WaitUntil([this] { return !backendService || backendService->IsInitialized(); });
    }

    state_ = State::GamesServicesWait;
    if (gamesService) {
        gamesService->StartTask(gamesService->Init());
        co_await WaitUntil([this] { return !gamesService || gamesService->IsInitialized(); });
    }

    // Read before the sign-in, so that a failed or late cloud has a local record to fall back on.
    if (PlayerPrefs::HasKey(RuntimeDB::kUserKey)) RuntimeDB::LoadLocalUser();

    state_ = State::SignInWait;
    if (cloudSaveController) cloudSaveController->Login();
    // One deadline for both waits below: with 10 s allowed and a sign-in after 7, the cloud record
    // has 3 s left. A record loaded locally ends the second wait at once.
    signInDeadline_ = Time::realtimeSinceStartup() + signInWaitSeconds;
    co_await WaitUntil([this] { return SignedIn() || SignInRefused() || SignInTimeIsUp(); });
    if (!SignedIn()) {
        GoOnWithoutCloud(SignInRefused() ? "the games-services sign-in failed"
                                         : "the games-services sign-in did not answer within " + WaitText());
    } else {
        state_ = State::RecordWait;
        co_await WaitUntil([this] { return RuntimeDB::localUser || SignInTimeIsUp(); });
        if (!RuntimeDB::localUser) GoOnWithoutCloud("the cloud save did not load within " + WaitText());
    }
    GameLogger::Log("Game Parameters Initialized Successfully");

    state_ = State::CatalogueWait;
    if (databasesService) {
        databasesService->StartTask(databasesService->Init());
        co_await WaitUntil([this] { return !databasesService || databasesService->databasesInitialized; });
    }

    state_ = State::AdvertisingWait;
    if (adsController) {
        adsController->StartTask(adsController->Init());
        co_await WaitUntil([this] { return !adsController || adsController->adsLoaded; });
    }

    // By now localUser has been set on either path above, so the autosave started below has a
    // record to write.
    RuntimeDB::savingAllowed = true;
    RecordDump::SetProvider([] { return RuntimeDB::localUser ? UserJson::Write(*RuntimeDB::localUser) : ""; });
    state_ = State::SceneLoading;
    StartTask(LoadScene());
    StartTask(AutoSaving());
}

bool Loader::SignedIn() const
{
    return gamesService && gamesService->IsAuthenticated();
}

bool Loader::SignInRefused() const
{
    // A refusal calls no callback, but the service remembers it: no need to sit out the whole wait.
    return !gamesService || gamesService->signInState() == GamesService::SignInState::Failed;
}

bool Loader::SignInTimeIsUp() const
{
    // The tiny margin absorbs rounding, so a clock that lands a hair under the deadline counts as
    // having reached it.
    return Time::realtimeSinceStartup() + 1e-9 >= signInDeadline_;
}

std::string Loader::WaitText() const
{
    std::ostringstream text;
    text << signInWaitSeconds << " s";
    return text.str();
}

void Loader::GoOnWithoutCloud(const std::string& reason)
{
    // Noted before a record is made, because the warning at the end tells the two cases apart.
    const bool haveRecord = static_cast<bool>(RuntimeDB::localUser);
    if (!haveRecord) RuntimeDB::localUser = std::make_unique<User>();
    // From here on a cloud answer that comes late must not replace the record in use.
    if (RuntimeDB::Instance) RuntimeDB::Instance->isSaveLoaded = true;
    GameLogger::LogWarning("Start-up goes on without the cloud: " + reason +
                           (haveRecord ? "; playing with the local record" : "; playing with a fresh record"));
}

Task Loader::LoadScene()
{
    mainSceneLoad_ = Engine::Current().scenes().LoadSceneAsync(kMainSceneIndex);
    // Held back, the load stops at 0.9, which is above kLoadedProgress and so ends the loop. The
    // scene then opens a second later at the earliest.
    mainSceneLoad_->allowSceneActivation = false;
    while (mainSceneLoad_->progress <= kLoadedProgress) co_await NextFrame();
    co_await WaitSeconds(kActivationDelaySeconds);
    mainSceneLoad_->allowSceneActivation = true;
    co_await WaitSeconds(kActivationDelaySeconds);
    state_ = State::Running;
}

Task Loader::AutoSaving()
{
    for (;;) {
        co_await WaitSeconds(kAutosaveSeconds);
        SaveLocalThenCloud();
    }
}

void Loader::SaveLocalThenCloud()
{
    try {
        // Raised before the write, so that what subscribers add to the record is part of this
        // save.
        RuntimeDB::OnCheckpointSave.Raise();
        // A refused write has already been logged by the holder.
        if (!RuntimeDB::SaveUser()) throw std::runtime_error("the record was not saved");
        // Reached only after a successful local write; a std::exception on the way is logged and
        // the autosave loop tries again after the next 60 s.
        CloudSaveManager::Instance().SaveToCloud();
    } catch (const std::exception&) {
        // The engine log, not stdout: stdout carries the runner's record dumps.
        EngineLog::Warning(kSaveErrorMessage);
    }
}

Task Loader::CheckForUser()
{
    for (;;) {
        co_await WaitSeconds(kRecordDumpSeconds);
        // Straight to the engine log whatever the logging switch says, but at the debug level: twelve
        // kilobytes every five seconds would rotate a player's log away within half an hour.
        if (RuntimeDB::localUser && EngineLog::DebugEnabled()) EngineLog::Debug(UserJson::Write(*RuntimeDB::localUser));
    }
}
