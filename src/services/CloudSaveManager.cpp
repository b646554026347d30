#include "services/CloudSaveManager.h"

#include "core/GameLogger.h"
#include "core/LocalDateTime.h"
#include "core/RuntimeDB.h"
#include "core/UserJson.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "services/CloudSaveEncoding.h"
#include "services/GamesService.h"

void CloudSaveManager::Awake()
{
    RuntimeDB::saveToCloud.Set([self = Ref<CloudSaveManager>(this)] {
        if (self) self->SaveToCloud();
    });
}

void CloudSaveManager::OnDestroy()
{
    RuntimeDB::saveToCloud.Clear();
}

std::vector<uint8_t> CloudSaveManager::SerializeState()
{
    const std::string text = PlayerPrefs::HasKey(RuntimeDB::kUserKey) ? PlayerPrefs::GetString(RuntimeDB::kUserKey)
                                                                      : UserJson::Write(User{});
    return CloudSaveEncoding::ToAscii(text);
}

User CloudSaveManager::DeserializeState(const std::vector<uint8_t>& bytes)
{
    if (bytes.empty()) return User{};
    JsonReadReport report;
    User user = UserJson::Read(CloudSaveEncoding::DecodeUtf8(bytes), report);
    if (!report.Readable())
        GameLogger::LogWarning("The cloud save cannot be read (" + report.error + "); a fresh record is used");
    return user;
}

void CloudSaveManager::SaveToCloud(std::function<void(GamesServiceError)> errorCallback)
{
    GamesService::Instance().OpenCloudSave(
        [self = Ref<CloudSaveManager>(this)](SavedGameRequestStatus status, const SavedGameMetadata& game) {
            if (self) self->OnSaveResponse(status, game);
        },
        std::move(errorCallback));
}

void CloudSaveManager::OnSaveResponse(SavedGameRequestStatus status, const SavedGameMetadata& game)
{
    IGamesServicesSdk* sdk = GamesService::Instance().sdk.get();
    if (status != SavedGameRequestStatus::Success || !sdk) {
        OnSave.Raise(status);
        return;
    }
    SavedGameMetadataUpdate update;
    update.description = std::string(kDescriptionPrefix) + LocalDateTime::NowText();
    sdk->CommitUpdate(
        game, update, SerializeState(),
        [self = Ref<CloudSaveManager>(this)](SavedGameRequestStatus result, const SavedGameMetadata& saved) {
            if (self) self->SaveCallback(result, saved);
        });
}

void CloudSaveManager::SaveCallback(SavedGameRequestStatus status, const SavedGameMetadata& /*game*/)
{
    OnSave.Raise(status);
}

void CloudSaveManager::LoadFromCloud(std::function<void(GamesServiceError)> errorCallback)
{
    GamesService::Instance().OpenCloudSave(
        [self = Ref<CloudSaveManager>(this)](SavedGameRequestStatus status, const SavedGameMetadata& game) {
            if (self) self->OnLoadResponse(status, game);
        },
        std::move(errorCallback));
}

void CloudSaveManager::OnLoadResponse(SavedGameRequestStatus status, const SavedGameMetadata& game)
{
    IGamesServicesSdk* sdk = GamesService::Instance().sdk.get();
    if (status != SavedGameRequestStatus::Success || !sdk) {
        OnLoad.Raise(status);
        return;
    }
    sdk->ReadBinaryData(
        game, [self = Ref<CloudSaveManager>(this)](SavedGameRequestStatus result, const std::vector<uint8_t>& bytes) {
            if (self) self->LoadCallback(result, bytes);
        });
}

void CloudSaveManager::LoadCallback(SavedGameRequestStatus status, const std::vector<uint8_t>& bytes)
{
    InstallLoadedRecord(DeserializeState(bytes));
    OnLoad.Raise(status);
}

bool CloudSaveManager::InstallLoadedRecord(User user)
{
    if (RuntimeDB::Instance && RuntimeDB::Instance->isSaveLoaded) {
        GameLogger::LogWarning("A cloud load answered after start-up had taken a record; the answer is dropped");
        return false;
    }
    // Boosts end with the run that started them, whichever copy the record comes from.
    user.userProgress.UserBuffs.SetDefault();
    RuntimeDB::localUser = std::make_unique<User>(std::move(user));
    return true;
}
