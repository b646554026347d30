/*
 * Queues record copies that differ from this device's and applies the player's answer to the one
 * at the front. Offer adds to the queue; the Cloud summary and both answers work on its front. A
 * completed answer ends in Answered, which removes that copy and either raises OnOffer for the
 * next one or, with the queue empty, tells CloudSaveManager that the choice is made. Answered
 * conflict copies are also remembered by fingerprint in PlayerPrefs, so ConflictAnswered
 * recognises the same text after a restart.
 */
#include "services/CloudCopyChoice.h"

#include "core/RuntimeDB.h"
#include "core/UserJson.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "services/CloudSaveEncoding.h"
#include "services/CloudSaveManager.h"

#include <sstream>
#include <vector>

namespace {
constexpr int kMainSceneIndex = 1;

CloudCopyChoice::Summary SummaryOf(const User& user, std::string savedAt, std::string device = {},
                                   bool conflictCopy = false)
{
    return {user.userProgress.Level.userLevel, user.currency.Coins.Value(), std::move(savedAt), std::move(device),
            conflictCopy};
}

std::string HashOf(const std::string& text)
{
    return CloudSaveEncoding::Fingerprint(text);
}

std::vector<std::string> AnsweredConflicts()
{
    // The stored form is one fingerprint per line, oldest first; a missing or empty value gives an
    // empty list.
    std::vector<std::string> hashes;
    std::istringstream in(PlayerPrefs::GetString(CloudCopyChoice::kAnsweredConflictsKey));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) hashes.push_back(line);
    return hashes;
}
} // namespace

void CloudCopyChoice::Offer(User copy, const std::string& text, Origin origin)
{
    RuntimeDB::KeepText(kCloudCopyKey, text);
    const std::string what = origin.conflictName.empty() ? std::string("The cloud copy")
                                                         : "The conflict copy \"" + origin.conflictName + "\"";
    EngineLog::Warning(what + (origin.device.empty() ? "" : " written on " + origin.device) +
                       " differs from the record on this device; the player chooses which to keep, and the copy is "
                       "kept under \"" +
                       kCloudCopyKey + "\" meanwhile");
    queue_.push_back({std::move(copy), text, std::move(origin)});
    // Only the first copy raises the event here. Later ones wait behind it until Answered raises
    // it for them, so one question is open at a time.
    if (queue_.size() == 1) OnOffer.Raise();
}

CloudCopyChoice::Summary CloudCopyChoice::ThisDevice()
{
    if (!RuntimeDB::localUser) return {};
    return SummaryOf(*RuntimeDB::localUser, RuntimeDB::LocalSaveTime());
}

CloudCopyChoice::Summary CloudCopyChoice::Cloud()
{
    if (queue_.empty()) return {};
    const Offered& front = queue_.front();
    return SummaryOf(front.copy, front.origin.savedAt, front.origin.device, !front.origin.conflictName.empty());
}

bool CloudCopyChoice::ConflictAnswered(const std::string& text)
{
    const std::string hash = HashOf(text);
    for (const std::string& answered : AnsweredConflicts())
        if (answered == hash) return true;
    return false;
}

void CloudCopyChoice::MarkConflictAnswered(const std::string& text)
{
    // A text already noted is not added again and keeps its place in the list, so repeats cannot
    // push other fingerprints out.
    if (ConflictAnswered(text)) return;
    std::vector<std::string> hashes = AnsweredConflicts();
    hashes.push_back(HashOf(text));
    // New fingerprints go to the end, so cutting from the front forgets the oldest: one over the
    // limit drops exactly one.
    if (hashes.size() > kAnsweredConflictsKept)
        hashes.erase(hashes.begin(), hashes.end() - static_cast<std::ptrdiff_t>(kAnsweredConflictsKept));
    std::string joined;
    for (const std::string& hash : hashes) joined += hash + "\n";
    try {
        PlayerPrefs::SetString(kAnsweredConflictsKey, joined);
    } catch (const std::exception& error) {
        // Only a repeat of the question is at stake: it is asked again at the next start.
        EngineLog::Warning(std::string("Cannot note an answered conflict copy: ") + error.what());
    }
}

void CloudCopyChoice::KeepThisDevice()
{
    if (queue_.empty()) return;
    EngineLog::Warning(std::string("The player kept this device's record; the other copy stays under \"") +
                       kCloudCopyKey + "\"");
    Answered();
}

void CloudCopyChoice::TakeCloudCopy()
{
    if (queue_.empty()) return;
    Offered& front = queue_.front();
    if (RuntimeDB::localUser) {
        // The stored text is preferred as the backup because it is kept exactly as saved; the
        // record in memory is written out only when nothing is stored.
        const std::string ours = PlayerPrefs::HasKey(RuntimeDB::kUserKey) ? PlayerPrefs::GetString(RuntimeDB::kUserKey)
                                                                          : UserJson::Write(*RuntimeDB::localUser);
        // Returning here leaves the copy at the front of the queue and the record untouched, so
        // the question stays open and can be answered again.
        if (!RuntimeDB::KeepText(kLocalCopyKey, ours)) return; // never drop this device's progress
        // In place: the record object lives for the whole run.
        *RuntimeDB::localUser = std::move(front.copy);
    } else {
        RuntimeDB::localUser = std::make_unique<User>(std::move(front.copy));
    }
    // Only `copy` has been moved out of the front entry; its origin and text are still whole for
    // this message and for Answered.
    EngineLog::Warning(
        std::string("The player took the ") +
        (front.origin.conflictName.empty() ? "cloud copy" : "conflict copy \"" + front.origin.conflictName + "\"") +
        "; this device's record is kept under \"" + kLocalCopyKey + "\"");
    RuntimeDB::SaveUser();
    // This removes the entry that `front` refers to, so `front` must not be used below.
    Answered();
    // Reloading lets a running main scene start again from the record just taken; in other scenes
    // nothing is reloaded.
    if (Engine::HasCurrent() && Engine::Current().scenes().ActiveSceneIndex() == kMainSceneIndex)
        Engine::Current().scenes().LoadScene(kMainSceneIndex);
}

void CloudCopyChoice::Answered()
{
    // This has to come before the pop, which destroys the text it needs. Conflict copies are
    // marked whichever record the player chose; a plain cloud copy is not.
    if (!queue_.front().origin.conflictName.empty()) MarkConflictAnswered(queue_.front().text);
    queue_.pop_front();
    if (!queue_.empty()) {
        OnOffer.Raise();
        return;
    }
    if (CloudSaveManager::HasInstance()) CloudSaveManager::Instance().CopyDecided();
}
