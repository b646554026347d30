/*
 * Signs the player in, asks for the cloud copy once that succeeds, and reports what became of
 * saves and loads. Start subscribes to the manager's OnSave and OnLoad, which bring results to
 * AfterSave and AfterLoad; the callback passed along with a request carries only setup problems to
 * OnPlayError. RuntimeDB's isSaveLoaded is the shared state: it decides whether a cloud copy may
 * become the record in use, and AfterLoad sets it after success and failure alike.
 */
#include "services/CloudSaveController.h"

#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "platform/Log.h"
#include "services/CloudSaveManager.h"
#include "services/GamesService.h"

#include <string>

void CloudSaveController::Start()
{
    CloudSaveManager& manager = CloudSaveManager::Instance();
    onSave_ = manager.OnSave.Subscribe([this](SavedGameRequestStatus status) { AfterSave(status); });
    onLoad_ = manager.OnLoad.Subscribe([this](SavedGameRequestStatus status) { AfterLoad(status); });
}

void CloudSaveController::Login()
{
    EngineLog::Info("Login..");
    // The answer may come after this object is gone, so both callbacks hold a Ref and test it
    // before use.
    Ref<CloudSaveController> self(this);
    GamesService::Instance().SignIn(
        [self] {
            if (self) self->OnLoginSuccess();
        },
        [self] {
            if (self) self->OnLoginFail();
        });
}

void CloudSaveController::OnLoginSuccess()
{
    EngineLog::Info("Successful login! Attempting to load save file");
    if (RuntimeDB::Instance && !RuntimeDB::Instance->isSaveLoaded) {
        Load();
        return;
    }
    // Another device may have saved since this one did: read its copy to compare, never to install.
    Ref<CloudSaveController> self(this);
    CloudSaveManager::Instance().LoadFromCloud([self](GamesServiceError error) {
        if (self) self->OnPlayError(error);
    });
}

void CloudSaveController::OnLoginFail()
{
    EngineLog::Error("Failed to log in");
}

void CloudSaveController::Logout()
{
    EngineLog::Info("Logged out!");
    GamesService::Instance().SignOut();
}

void CloudSaveController::Save()
{
    EngineLog::Info("Saving to cloud...");
    Ref<CloudSaveController> self(this);
    CloudSaveManager::Instance().SaveToCloud([self](GamesServiceError error) {
        if (self) self->OnPlayError(error);
    });
}

void CloudSaveController::Load()
{
    EngineLog::Info("Loading from cloud...");
    Ref<CloudSaveController> self(this);
    CloudSaveManager::Instance().LoadFromCloud([self](GamesServiceError error) {
        if (self) self->OnPlayError(error);
    });
}

void CloudSaveController::AfterSave(SavedGameRequestStatus status)
{
    if (status == SavedGameRequestStatus::Success)
        EngineLog::Info("Saving.. : ");
    else
        EngineLog::Error(ToString(status));
}

void CloudSaveController::AfterLoad(SavedGameRequestStatus status)
{
    if (status == SavedGameRequestStatus::Success) {
        EngineLog::Info("Loaded save! : ");
        GameLogger::Log("SAVE LOADED!");
    } else {
        EngineLog::Error(ToString(status));
        GameLogger::LogError("UNKNOWN LOAD SAVE ERROR");
        EngineLog::Warning(std::string("The cloud copy could not be read (") + std::string(ToString(status)) +
                           "); nothing is committed to the cloud until it has been read");
        // Must run before the flag below is set: InstallLoadedRecord refuses once isSaveLoaded is
        // true, and the player would be left without the fresh record. When a later read fails,
        // the record already in use is left alone.
        if (RuntimeDB::Instance && !RuntimeDB::Instance->isSaveLoaded) CloudSaveManager::InstallLoadedRecord(User{});
    }
    if (RuntimeDB::Instance) RuntimeDB::Instance->isSaveLoaded = true;
}

void CloudSaveController::OnPlayError(GamesServiceError error)
{
    EngineLog::Error(ToString(error));
}
