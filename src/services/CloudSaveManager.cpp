/*
 * Carries the player's record to and from the cloud, and commits nothing until the cloud's copy
 * has been read and any difference settled. Both directions take two asynchronous steps: open the
 * saved game, then read or commit its bytes. The first load installs its record; a later one is
 * only compared with the record in use and may be put to the player through CloudCopyChoice.
 * `cloudCopy_` carries the outcome between calls and decides whether SaveToCloud commits or holds
 * back.
 */
#include "services/CloudSaveManager.h"

#include "core/GameLogger.h"
#include "core/LocalDateTime.h"
#include "core/RuntimeDB.h"
#include "core/UserJson.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"
#include "services/CloudCopyChoice.h"
#include "services/CloudSaveEncoding.h"
#include "services/GamesService.h"

#include <string_view>

namespace {
// The local time a description names, or empty.
std::string SavedAtOf(const std::string& description)
{
    const std::string_view prefix = CloudSaveManager::kDescriptionPrefix;
    if (!description.starts_with(prefix)) return {};
    const std::string time = description.substr(prefix.size());
    // Text that does not parse counts as no time at all, which later makes a differing copy go to
    // the player instead of being passed over.
    return LocalDateTime::Parse(time) ? time : std::string();
}
} // namespace

void CloudSaveManager::Awake()
{
    // One manager a run: nothing of an earlier run's cloud state carries over.
    pendingCommits = 0;
    CloudCopyChoice::Reset();
    // RuntimeDB reaches the cloud only through this callback; the Ref makes a call after this
    // manager has gone do nothing.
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
    // The last locally stored text is sent, not the record in memory, so changes that have not
    // been saved locally are not committed. With nothing stored, a fresh record is written out.
    const std::string text = PlayerPrefs::HasKey(RuntimeDB::kUserKey) ? PlayerPrefs::GetString(RuntimeDB::kUserKey)
                                                                      : UserJson::Write(User{});
    return CloudSaveEncoding::ToAscii(text);
}

User CloudSaveManager::DeserializeState(const std::vector<uint8_t>& bytes)
{
    // An empty saved game is a valid answer, not an error: it yields a fresh record and no
    // warning.
    if (bytes.empty()) return User{};
    JsonReadReport report;
    const std::string text = CloudSaveEncoding::DecodeUtf8(bytes);
    User user = UserJson::Read(text, report);
    if (!report.Readable()) {
        RuntimeDB::KeepText(kUnreadableCloudKey, text);
        EngineLog::Warning("The cloud save cannot be read (" + report.error + "); its text is kept under \"" +
                           kUnreadableCloudKey + "\"");
        return user;
    }
    if (!report.mismatchedMembers.empty())
        EngineLog::Warning("The cloud save has " + std::to_string(report.mismatchedMembers.size()) +
                           " members of an unexpected type; they start fresh");
    // The same repair and boost reset as a local load; the tutorial rule stays a local one, so a copy taken
    // before the tutorial was finished starts the tutorial on that record.
    RuntimeDB::RepairMembers(user, report);
    user.userProgress.UserBuffs.SetDefault();
    return user;
}

void CloudSaveManager::SaveToCloud(std::function<void(GamesServiceError)> errorCallback)
{
    if (cloudCopy_ != CloudCopy::Known) {
        // Saves may be asked for often, so the reason is logged once per held-back spell; Settled
        // and a new offer clear the mark.
        if (!heldBackSaid_) {
            EngineLog::Warning(cloudCopy_ == CloudCopy::ChoicePending
                                   ? "Nothing is committed to the cloud while the player chooses between two copies"
                                   : "Nothing is committed to the cloud before its copy has been read");
            heldBackSaid_ = true;
        }
        // A read that never answers would otherwise block new ones for good, so after
        // kLoadAnswerSeconds it no longer counts as under way.
        const bool answerOverdue = Time::realtimeSinceStartup() - loadAskedAt_ > kLoadAnswerSeconds;
        // Only the Unknown state is helped by a read; a pending choice waits for the player. The
        // held-back save is not queued: once the copy is known, it takes another SaveToCloud call
        // to commit.
        if (cloudCopy_ == CloudCopy::Unknown && GamesService::Instance().IsAuthenticated() &&
            (!loadPending_ || answerOverdue))
            LoadFromCloud(std::move(errorCallback));
        return;
    }
    ++pendingCommits;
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
        // A failed open never reaches SaveCallback, so the count is taken back here.
        if (pendingCommits > 0) --pendingCommits;
        OnSave.Raise(status);
        return;
    }
    SavedGameMetadataUpdate update;
    update.description = std::string(kDescriptionPrefix) + LocalDateTime::NowText();
    // The record is serialised only now, after the open has answered, so anything saved locally in
    // the meantime goes along.
    sdk->CommitUpdate(
        game, update, SerializeState(),
        [self = Ref<CloudSaveManager>(this)](SavedGameRequestStatus result, const SavedGameMetadata& saved) {
            if (self) self->SaveCallback(result, saved);
        });
}

void CloudSaveManager::SaveCallback(SavedGameRequestStatus status, const SavedGameMetadata& /*game*/)
{
    if (pendingCommits > 0) --pendingCommits;
    OnSave.Raise(status);
}

void CloudSaveManager::LoadFromCloud(std::function<void(GamesServiceError)> errorCallback)
{
    loadPending_ = true;
    loadAskedAt_ = Time::realtimeSinceStartup();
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
        loadPending_ = false;
        OnLoad.Raise(status);
        return;
    }
    // The read answers with bytes alone, so the description is kept for CompareWithRecordInUse,
    // which takes the save time from it.
    openedDescription_ = game.description;
    sdk->ReadBinaryData(
        game, [self = Ref<CloudSaveManager>(this)](SavedGameRequestStatus result, const std::vector<uint8_t>& bytes) {
            if (self) self->LoadCallback(result, bytes);
        });
}

void CloudSaveManager::LoadCallback(SavedGameRequestStatus status, const std::vector<uint8_t>& bytes)
{
    loadPending_ = false;
    if (status == SavedGameRequestStatus::Success) {
        // Decided at the time of the answer: if start-up took a record while the read was under
        // way, the copy is compared, not installed.
        if (RuntimeDB::Instance && !RuntimeDB::Instance->isSaveLoaded) {
            InstallLoadedRecord(DeserializeState(bytes));
            Settled();
        } else {
            CompareWithRecordInUse(bytes);
        }
    }
    // Raised last, because AfterLoad sets `isSaveLoaded` and InstallLoadedRecord would then turn
    // the record away.
    OnLoad.Raise(status);
}

void CloudSaveManager::CompareWithRecordInUse(const std::vector<uint8_t>& bytes)
{
    // A second read must not replace the offer the player is looking at or release the commits it
    // holds back.
    if (cloudCopy_ == CloudCopy::ChoicePending) return;
    // Assumed settled until a difference is found below, so each early return leaves commits
    // allowed.
    Settled();
    // No copy yet, or the copy is what this device would commit: nothing to decide.
    if (bytes.empty() || !RuntimeDB::localUser || bytes == SerializeState()) return;
    JsonReadReport report;
    const std::string text = CloudSaveEncoding::DecodeUtf8(bytes);
    // Read here only for the report; the record that is offered comes from DeserializeState, which
    // also repairs it.
    UserJson::Read(text, report);
    if (!report.Readable()) {
        DeserializeState(bytes); // keeps the text and says so
        return;
    }
    // A copy saved before the record in use was loaded is this device's own older one. Any other (saved
    // later, or when this device's save time is unknown) may hold progress the player wants back.
    const std::string cloudSavedAt = SavedAtOf(openedDescription_);
    const std::string loadedSavedAt = RuntimeDB::loadedSaveTime;
    // The times are compared as text, so their format has to sort in time order. On the same date,
    // a copy from 10:00 against a record loaded with 12:00 is passed over, while one from 12:05 is
    // offered; equal times count as this device's own copy.
    if (!cloudSavedAt.empty() && !loadedSavedAt.empty() && cloudSavedAt <= loadedSavedAt) return;
    // Set before Offer raises its event, so a save requested by a listener is already held back.
    cloudCopy_ = CloudCopy::ChoicePending;
    heldBackSaid_ = false;
    CloudCopyChoice::Offer(DeserializeState(bytes), text, cloudSavedAt);
}

bool CloudSaveManager::InstallLoadedRecord(User user)
{
    if (RuntimeDB::Instance && RuntimeDB::Instance->isSaveLoaded) {
        GameLogger::LogWarning("A cloud load answered after start-up had taken a record; the answer is dropped");
        return false;
    }
    // This replaces the record object itself, so pointers into an earlier one become invalid; the
    // check above limits that to the time before a record is in use.
    RuntimeDB::localUser = std::make_unique<User>(std::move(user));
    return true;
}

void CloudSaveManager::Settled()
{
    cloudCopy_ = CloudCopy::Known;
    heldBackSaid_ = false;
}
