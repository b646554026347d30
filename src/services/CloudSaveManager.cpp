/*
 * Runs the cloud save and load as chains of callbacks around one state, cloudCopy_. A load goes
 * from LoadFromCloud through OnLoadResponse and LoadCallback to AllRead, which installs the copy
 * or compares it with the record in use, then looks at the conflict copies. A save goes from
 * SaveToCloud through OnSaveResponse to Committed, and starts only while cloudCopy_ is Known.
 * OnSave and OnLoad are raised at the end of a chain, whether it succeeded or not.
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
#include "services/CloudSaveDescription.h"
#include "services/CloudSaveEncoding.h"
#include "services/GamesService.h"

void CloudSaveManager::Awake()
{
    // One manager a run: nothing of an earlier run's cloud state carries over.
    pendingCommits = 0;
    CloudCopyChoice::Reset();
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
    // Reads the stored text, not RuntimeDB::localUser, so a change that has not been written to
    // the preference store is not part of the commit.
    const std::string text = PlayerPrefs::HasKey(RuntimeDB::kUserKey) ? PlayerPrefs::GetString(RuntimeDB::kUserKey)
                                                                      : UserJson::Write(User{});
    return CloudSaveEncoding::ToAscii(text);
}

User CloudSaveManager::DeserializeState(const std::vector<uint8_t>& bytes)
{
    if (bytes.empty()) return User{};
    JsonReadReport report;
    const std::string text = CloudSaveEncoding::DecodeUtf8(bytes);
    User user = UserJson::Read(text, report);
    // Checked before any repair: the original text is put aside first, and the record is returned
    // as the reader left it.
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
        if (!heldBackSaid_) {
            EngineLog::Warning(cloudCopy_ == CloudCopy::ChoicePending
                                   ? "Nothing is committed to the cloud while the player chooses between two copies"
                                   : "Nothing is committed to the cloud before its copy has been read");
            heldBackSaid_ = true;
        }
        // Stops repeated saves from stacking up reads: with a read pending, a save 10 seconds
        // after it was asked for starts nothing, while one after 31 seconds asks again. While a
        // choice is pending no read is started, because only the player's answer can release the
        // commits.
        const bool answerOverdue = Time::realtimeSinceStartup() - loadAskedAt_ > kLoadAnswerSeconds;
        if (cloudCopy_ == CloudCopy::Unknown && GamesService::Instance().IsAuthenticated() &&
            (!loadPending_ || answerOverdue))
            LoadFromCloud(std::move(errorCallback));
        return;
    }
    // Counted before the open, because OpenCloudSave answers at once when there is no platform,
    // and that answer already lowers the count.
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
        if (pendingCommits > 0) --pendingCommits;
        OnSave.Raise(status);
        return;
    }
    SavedGameMetadataUpdate update;
    update.description = CloudSaveDescription::Write(LocalDateTime::NowText(), deviceName);
    // Serialized only now that the saved game is open, so the commit carries the text stored at
    // this moment, not at the time of the request. The callback keeps its own copy of the same
    // bytes, so the fingerprint matches what was sent even if the record changes meanwhile.
    std::vector<uint8_t> bytes = SerializeState();
    sdk->CommitUpdate(
        game, update, bytes,
        [self = Ref<CloudSaveManager>(this), bytes](SavedGameRequestStatus result, const SavedGameMetadata& /*saved*/) {
            if (self) self->Committed(result, bytes);
        });
}

void CloudSaveManager::SaveCallback(SavedGameRequestStatus status, const SavedGameMetadata& /*game*/)
{
    if (pendingCommits > 0) --pendingCommits;
    OnSave.Raise(status);
}

void CloudSaveManager::Committed(SavedGameRequestStatus status, const std::vector<uint8_t>& bytes)
{
    if (status == SavedGameRequestStatus::Success) {
        // Failing to store the fingerprint must not skip SaveCallback below, which lowers the
        // count and raises OnSave. The text is hashed after decoding because
        // CompareWithRecordInUse hashes the cloud copy in that form.
        try {
            PlayerPrefs::SetString(kLastCommittedKey,
                                   CloudSaveEncoding::Fingerprint(CloudSaveEncoding::DecodeUtf8(bytes)));
        } catch (const std::exception& error) {
            EngineLog::Warning(std::string("Cannot note the cloud copy just committed: ") + error.what());
        }
    }
    SaveCallback(status, {});
}

void CloudSaveManager::LoadFromCloud(std::function<void(GamesServiceError)> errorCallback)
{
    // Set before the request: without a platform the answer arrives inside OpenCloudSave and
    // clears the flag, and setting it afterwards would leave a finished load marked as pending.
    loadPending_ = true;
    loadAskedAt_ = Time::realtimeSinceStartup();
    GamesService::Instance().OpenCloudSave(
        [self = Ref<CloudSaveManager>(this)](SavedGameRequestStatus status, const SavedGameMetadata& game) {
            if (self) self->OnLoadResponse(status, game);
        },
        std::move(errorCallback));
}

// Leaves cloudCopy_ as it was. If the first read fails it stays Unknown, so commits remain held
// back and the next save asks for the copy again.
bool CloudSaveManager::LoadFailed(SavedGameRequestStatus status, const IGamesServicesSdk* sdk)
{
    if (status == SavedGameRequestStatus::Success && sdk) return false;
    loadPending_ = false;
    reachable_ = false;
    OnLoad.Raise(status);
    return true;
}

void CloudSaveManager::OnLoadResponse(SavedGameRequestStatus status, const SavedGameMetadata& game)
{
    IGamesServicesSdk* sdk = GamesService::Instance().sdk.get();
    if (LoadFailed(status, sdk)) return;
    // The later steps receive only bytes, so the description is kept here for LoadCallback and for
    // the comparison of device and time.
    openedDescription_ = game.description;
    sdk->ReadBinaryData(
        game, [self = Ref<CloudSaveManager>(this)](SavedGameRequestStatus result, const std::vector<uint8_t>& bytes) {
            if (self) self->LoadCallback(result, bytes);
        });
}

void CloudSaveManager::LoadCallback(SavedGameRequestStatus status, const std::vector<uint8_t>& bytes)
{
    IGamesServicesSdk* sdk = GamesService::Instance().sdk.get();
    if (LoadFailed(status, sdk)) return;
    SavedGameMetadata game{GamesService::Instance().cloudSaveName, openedDescription_, true};
    sdk->ReadConflictCopies(game,
                            [self = Ref<CloudSaveManager>(this), bytes](const std::vector<SavedGameConflict>& copies) {
                                if (self) self->AllRead(bytes, copies);
                            });
}

void CloudSaveManager::AllRead(const std::vector<uint8_t>& bytes, const std::vector<SavedGameConflict>& copies)
{
    loadPending_ = false;
    reachable_ = true;
    // The order matters here. The record is installed before OnLoad is raised, because a
    // subscriber marks it as loaded and InstallLoadedRecord refuses after that. The conflict
    // copies come after Settled, which would otherwise turn their ChoicePending back into Known
    // and let commits through.
    if (RuntimeDB::Instance && !RuntimeDB::Instance->isSaveLoaded) {
        InstallLoadedRecord(DeserializeState(bytes));
        Settled();
    } else {
        CompareWithRecordInUse(bytes);
    }
    OfferConflictCopies(copies, bytes);
    OnLoad.Raise(SavedGameRequestStatus::Success);
}

void CloudSaveManager::CompareWithRecordInUse(const std::vector<uint8_t>& bytes)
{
    if (cloudCopy_ == CloudCopy::ChoicePending) return;
    // Known is the default outcome, so the early returns below leave commits allowed; only an
    // actual offer changes it to ChoicePending.
    Settled();
    // No copy yet, or the copy is what this device would commit: nothing to decide.
    if (bytes.empty() || !RuntimeDB::localUser || bytes == SerializeState()) return;
    JsonReadReport report;
    const std::string text = CloudSaveEncoding::DecodeUtf8(bytes);
    UserJson::Read(text, report);
    if (!report.Readable()) {
        DeserializeState(bytes); // keeps the text and says so
        return;
    }
    // Another device's copy may hold progress the player wants back whatever its clock said, and so may
    // one saved after the record in use was (or when either time is unknown). What is left is this
    // device's own older copy: it is committed over, but kept first.
    const CloudSaveDescription cloud = CloudSaveDescription::Read(openedDescription_);
    const std::string loadedSavedAt = RuntimeDB::loadedSaveTime;
    const bool anotherDevice = !cloud.device.empty() && cloud.device != deviceName;
    // Times are compared as text, which works because the fixed layout puts the year first:
    // "2024-03-09 17:05:42" sorts after "2024-03-09 09:30:00". Equal times do not count as later.
    const bool savedLater = cloud.savedAt.empty() || loadedSavedAt.empty() || cloud.savedAt > loadedSavedAt;
    // What this computer last committed settles it when it is known; descriptions and clocks only when not.
    const std::string lastCommitted = PlayerPrefs::GetString(kLastCommittedKey);
    // With a fingerprint on record, only a match makes the copy this device's own; a mismatch
    // leads to an offer even if the description names this computer and an earlier time. Without
    // one, the copy must name this computer or none, and must not be later.
    const bool ownOlder =
        lastCommitted.empty() ? !anotherDevice && !savedLater : lastCommitted == CloudSaveEncoding::Fingerprint(text);
    if (ownOlder) {
        RuntimeDB::KeepText(CloudCopyChoice::kCloudCopyKey, text);
        EngineLog::Warning("The cloud copy saved at " + (cloud.savedAt.empty() ? "an unknown time" : cloud.savedAt) +
                           " is this device's own older one and differs from the record in use; it is kept under \"" +
                           CloudCopyChoice::kCloudCopyKey + "\" before it is committed over");
        return;
    }
    // The state changes before the offer is made, so a CopyDecided that arrives during Offer is
    // not overwritten.
    cloudCopy_ = CloudCopy::ChoicePending;
    heldBackSaid_ = false;
    CloudCopyChoice::Offer(DeserializeState(bytes), text, {cloud.savedAt, cloud.device, {}});
}

void CloudSaveManager::OfferConflictCopies(const std::vector<SavedGameConflict>& copies,
                                           const std::vector<uint8_t>& cloudBytes)
{
    // Taken from the stored text, which on a first load need not be the record just installed;
    // comparing with cloudBytes as well covers that case.
    const std::vector<uint8_t> ours = SerializeState();
    for (const SavedGameConflict& copy : copies) {
        if (copy.bytes.empty()) continue;
        const std::string text = CloudSaveEncoding::DecodeUtf8(copy.bytes);
        if (CloudCopyChoice::ConflictAnswered(text)) continue;
        // The same as a copy already in hand: nothing more to offer.
        if (copy.bytes == ours || copy.bytes == cloudBytes) {
            CloudCopyChoice::MarkConflictAnswered(text);
            continue;
        }
        JsonReadReport report;
        UserJson::Read(text, report);
        if (!report.Readable()) {
            DeserializeState(copy.bytes); // keeps the text and says so
            CloudCopyChoice::MarkConflictAnswered(text);
            continue;
        }
        const CloudSaveDescription origin = CloudSaveDescription::Read(copy.description);
        // One offered copy is enough to hold back commits, even if the cloud copy itself was
        // settled just before.
        cloudCopy_ = CloudCopy::ChoicePending;
        heldBackSaid_ = false;
        CloudCopyChoice::Offer(DeserializeState(copy.bytes), text, {origin.savedAt, origin.device, copy.name});
    }
}

bool CloudSaveManager::InstallLoadedRecord(User user)
{
    if (RuntimeDB::Instance && RuntimeDB::Instance->isSaveLoaded) {
        GameLogger::LogWarning("A cloud load answered after start-up had taken a record; the answer is dropped");
        return false;
    }
    RuntimeDB::localUser = std::make_unique<User>(std::move(user));
    return true;
}

void CloudSaveManager::Settled()
{
    cloudCopy_ = CloudCopy::Known;
    heldBackSaid_ = false;
}
