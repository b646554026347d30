/*
 * Holds one offered cloud copy until the player decides between it and the record in use. Offer
 * stores the cloud text and raises OnOffer; KeepThisDevice or TakeCloudCopy then ends the offer
 * through Decided, which lets CloudSaveManager go on. Both do nothing when no offer is pending, so
 * a second press has no effect.
 */
#include "services/CloudCopyChoice.h"

#include "core/RuntimeDB.h"
#include "core/UserJson.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "services/CloudSaveManager.h"

namespace {
constexpr int kMainSceneIndex = 1;

CloudCopyChoice::Summary SummaryOf(const User& user, std::string savedAt)
{
    return {user.userProgress.Level.userLevel, user.currency.Coins.Value(), std::move(savedAt)};
}
} // namespace

void CloudCopyChoice::Offer(User cloud, const std::string& cloudText, const std::string& cloudSavedAt)
{
    RuntimeDB::KeepText(kCloudCopyKey, cloudText);
    pending_ = std::make_unique<Offered>(Offered{std::move(cloud), cloudSavedAt});
    EngineLog::Warning(std::string("The cloud copy differs from the record on this device; the player chooses "
                                   "which to keep, and the cloud copy is kept under \"") +
                       kCloudCopyKey + "\" until then");
    OnOffer.Raise();
}

CloudCopyChoice::Summary CloudCopyChoice::ThisDevice()
{
    // Without a record the summary stays at its defaults: level 0, 0 coins and no save time.
    if (!RuntimeDB::localUser) return {};
    return SummaryOf(*RuntimeDB::localUser, RuntimeDB::LocalSaveTime());
}

CloudCopyChoice::Summary CloudCopyChoice::Cloud()
{
    if (!pending_) return {};
    return SummaryOf(pending_->cloud, pending_->savedAt);
}

void CloudCopyChoice::KeepThisDevice()
{
    if (!pending_) return;
    EngineLog::Warning(std::string("The player kept this device's record; the cloud copy stays under \"") +
                       kCloudCopyKey + "\"");
    Decided();
}

void CloudCopyChoice::TakeCloudCopy()
{
    if (!pending_) return;
    if (RuntimeDB::localUser) {
        // The stored text is preferred to a fresh write, so the backup holds exactly what was last
        // saved; the record is written out only when nothing is stored.
        const std::string ours = PlayerPrefs::HasKey(RuntimeDB::kUserKey) ? PlayerPrefs::GetString(RuntimeDB::kUserKey)
                                                                          : UserJson::Write(*RuntimeDB::localUser);
        // Leaving here keeps the offer pending and the record untouched, so the player can choose
        // again.
        if (!RuntimeDB::KeepText(kLocalCopyKey, ours)) return; // never drop this device's progress
        // In place: the record object lives for the whole run.
        *RuntimeDB::localUser = std::move(pending_->cloud);
    } else {
        RuntimeDB::localUser = std::make_unique<User>(std::move(pending_->cloud));
    }
    EngineLog::Warning(std::string("The player took the cloud copy; this device's record is kept under \"") +
                       kLocalCopyKey + "\"");
    RuntimeDB::SaveUser();
    Decided();
    // Only a running main scene has to be rebuilt; it shows values of the record just overwritten.
    if (Engine::HasCurrent() && Engine::Current().scenes().ActiveSceneIndex() == kMainSceneIndex)
        Engine::Current().scenes().LoadScene(kMainSceneIndex);
}

void CloudCopyChoice::Decided()
{
    // The offer is gone before the manager is told, so Pending() is already false when CopyDecided
    // runs.
    pending_.reset();
    if (CloudSaveManager::HasInstance()) CloudSaveManager::Instance().CopyDecided();
}
