/*
 * Holds the player's record in memory and carries it to and from the preferences as JSON text.
 * Loading checks the size, mends the encoding, parses, tests the tutorial flags, repairs and then
 * saves the result; before a text is given up or replaced by a repair, a copy is put under another
 * key. Saving goes through WriteUser, which an open SaveBatch postpones and SaveUserToDisk calls
 * at once. The record, the save switch and the batch state are shared statics, so they work
 * without a live instance, and saving does nothing while there is no record.
 */
#include "core/RuntimeDB.h"

#include "core/LocalDateTime.h"
#include "core/RecordBounds.h"
#include "core/UserJson.h"
#include "core/Utf8.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneSingleton.h"

RuntimeDB::~RuntimeDB()
{
    // A duplicate that goes away must not unregister the real holder. OnDestroy makes the same
    // test, so it does not matter which of the two runs first.
    if (Instance == this) Instance = nullptr;
}

void RuntimeDB::Awake()
{
    // A second holder leaves the record alone: only the registered one owns it.
    if (!RegisterSceneSingleton(Instance, this, DuplicateRemoval::Object)) return;
    // The record is static and outlives the object that held it, so a new holder starts by
    // dropping it. Until another record is set, SaveUser returns false.
    localUser.reset();
    loadedSaveTime.clear();
    lastSaveError.clear();
}

void RuntimeDB::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
}

// Inside a batch, true means that the save is noted, not that it is done; a later failure shows in
// lastSaveError.
bool RuntimeDB::SaveUser()
{
    if (!savingAllowed || !localUser) return false;
    if (batchDepth > 0) {
        batchSaveDue = true;
        return true;
    }
    return WriteUser();
}

bool RuntimeDB::WriteUser()
{
    if (!savingAllowed || !localUser) return false;
    try {
        PreferenceBatch together(Engine::Current().prefs());
        // The JSON is complete before SetString is called, so a failure while building it leaves
        // the stored record as it was.
        PlayerPrefs::SetString(kUserKey, UserJson::Write(*localUser));
        PlayerPrefs::SetString(kSavedAtKey, LocalDateTime::NowText());
        lastSaveError.clear();
        return true;
    } catch (const std::exception& error) {
        lastSaveError = error.what();
        ReportSaveError(std::string("Cannot save the player record: ") + error.what());
        return false;
    }
}

// The outermost batch does the writing: with two nested, the inner end takes the depth from 2 to 1
// and returns, the outer takes it to 0 and writes once, however many saves were asked for.
// WriteUser turns standard exceptions into a false result, which matters in a destructor.
RuntimeDB::SaveBatch::~SaveBatch()
{
    if (--batchDepth > 0 || !batchSaveDue) return;
    batchSaveDue = false;
    WriteUser();
}

// Goes past the batch by calling WriteUser directly. With the flag cleared, the end of the batch
// does not write again unless another SaveUser comes in between.
bool RuntimeDB::SaveUserToDisk()
{
    // On disk now, batch or not: the pause and the exit do not wait for an action to end.
    batchSaveDue = false;
    if (!WriteUser()) return false;
    try {
        // WriteUser only sets the values in the preferences; this call brings them to disk, and it
        // can fail after the first step succeeded.
        PlayerPrefs::Save();
        return true;
    } catch (const std::exception& error) {
        lastSaveError = error.what();
        ReportSaveError(std::string("Cannot save the player record: ") + error.what());
        return false;
    }
}

void RuntimeDB::LoadLocalUser()
{
    // Cleared first, so that the early returns leave no time from a previous load.
    loadedSaveTime.clear();
    if (!PlayerPrefs::HasKey(kUserKey)) return;
    const std::string stored = PlayerPrefs::GetString(kUserKey);
    // Tested before the text is scanned or parsed, so an oversized one costs no more than its
    // copy. The limit is 4194304 bytes, and a text of exactly that size is still read.
    if (stored.size() > RecordBounds::kMaxTextBytes) {
        KeepText(kUnreadableKey, stored);
        EngineLog::Warning("The saved player record is " + std::to_string(stored.size()) +
                           " bytes, more than a record can be (" + std::to_string(RecordBounds::kMaxTextBytes) +
                           "); it is not read, its text is kept under \"" + kUnreadableKey +
                           "\" and the cloud copy is tried, else a fresh record is used");
        // Without a record SaveUser does nothing, so the stored text is not overwritten from here.
        localUser.reset();
        return;
    }
    size_t replaced = 0;
    // The original bytes stay in stored, and the copies below are made from it, not from the
    // mended text.
    const std::string text = Utf8::ReplaceInvalid(stored, &replaced);
    if (replaced > 0)
        EngineLog::Warning("The saved player record holds " + std::to_string(replaced) +
                           " bytes that are not UTF-8; they read as U+FFFD");
    JsonReadReport report;
    User user = UserJson::Read(text, report);
    if (!report.Readable()) {
        KeepText(kUnreadableKey, stored);
        EngineLog::Warning(std::string("The saved player record cannot be read (") + report.error +
                           "); its text is kept under \"" + kUnreadableKey +
                           "\" and the cloud copy is tried, else a fresh record is used");
        localUser.reset();
        return;
    }
    // Must come before the repair, which works on a record that is going to be kept.
    if (!PassesTutorialTest(user, report)) {
        // This call sets its own limit on numbered copies; the other KeepText calls here use the
        // default.
        KeepText(kSetAsideKey, stored, kSetAsideCopies);
        EngineLog::Warning(std::string("The saved player record has not finished the tutorial; the whole record "
                                       "is set aside under \"") +
                           kSetAsideKey + "\" and a fresh record is used");
        // Nothing is carried over, currency and settings included. loadedSaveTime stays empty, as
        // the fresh record was never saved.
        user = User{};
    } else {
        // Has to be read before SaveUser below, which stamps the current time over it.
        loadedSaveTime = LocalSaveTime();
        std::vector<std::string> changes;
        for (const std::string& path : report.mismatchedMembers)
            changes.push_back(path + ": a value of the wrong type; it starts fresh");
        for (std::string& note : RepairMembers(user, report)) changes.push_back(std::move(note));
        // The stored text is replaced by the next save: what the repair changed stays readable.
        if (!changes.empty()) {
            KeepText(kRepairedKey, stored);
            EngineLog::Warning(std::string("The saved player record was repaired; the text as read is kept under \"") +
                               kRepairedKey + "\": " + JoinNotes(changes));
        }
    }

    localUser = std::make_unique<User>(std::move(user));
    // Done for a read and a fresh record alike, and before the save, so the text written below
    // already has the default buffs.
    localUser->userProgress.UserBuffs.SetDefault();
    if (Instance != nullptr) Instance->isSaveLoaded = true;
    SaveUser();
}

bool RuntimeDB::KeepText(const std::string& key, const std::string& text, int maxCopies)
{
    return KeepTextIn(Engine::Current().prefs(), key, text, maxCopies);
}

// The newest text lies under the key itself and older ones under "key.1", "key.2" and so on. A
// failure is logged and returned as false, and loading goes on without the copy.
bool RuntimeDB::KeepTextIn(IPreferenceStore& store, const std::string& key, const std::string& text, int maxCopies)
{
    try {
        PreferenceBatch together(store);
        if (std::optional<std::string> previous = store.GetString(key)) {
            // Loading the same damaged text again and again therefore adds no copies. Just the
            // newest copy is compared, not the numbered ones.
            if (*previous == text) return true;
            // Finds the lowest free number. With maxCopies 3 and .1 to .3 taken, the search stops
            // at 3 and that copy is overwritten, while .1 and .2 remain. A limit of 0 or less
            // means no limit.
            int number = 1;
            while (store.HasKey(key + "." + std::to_string(number)) && (maxCopies <= 0 || number < maxCopies)) ++number;
            // The previous text moves to its number before the key takes the new one; the other
            // order would lose it.
            store.SetString(key + "." + std::to_string(number), *previous);
        }
        store.SetString(key, text);
        return true;
    } catch (const std::exception& error) {
        EngineLog::Error("Cannot keep a copy of the player record under \"" + key + "\": " + error.what());
        return false;
    }
}

std::string RuntimeDB::LocalSaveTime()
{
    return PlayerPrefs::GetString(kSavedAtKey);
}

// The flags alone are not enough: a null parent was given fresh values by the reader, so the
// report is asked whether the progress was really there.
bool RuntimeDB::PassesTutorialTest(const User& user, const JsonReadReport& report)
{
    const UserTutorialProgress& tutorial = user.userProgress.TutorialProgress;
    return !report.IsNull("userProgress") && !report.IsNull("userProgress.TutorialProgress") &&
           tutorial.newTutorialComplete && tutorial.mainTutorialComplete;
}

// The same test and repair as in LoadLocalUser, but without a log line or a kept copy; the notes
// are dropped. The record comes in by value, so the caller's own stays unchanged.
User RuntimeDB::ProcessNullFields(User user, const JsonReadReport& report)
{
    if (!PassesTutorialTest(user, report)) return User{};
    RepairMembers(user, report);
    return user;
}

namespace {
// Every entry of the fresh list, in its order, taken from the record where it has one; entries the fresh
// list does not know stay behind them.
void RestoreMissingUpgrades(std::vector<Upgrade>& upgrades)
{
    // With fresh entries A, B, C and saved C, A, A, X the result is A, B, C, A, X: B keeps its
    // fresh values, and the second A and X go to the end.
    std::vector<Upgrade> restored = UserUpgrades::FreshUpgrades();
    std::vector<bool> used(upgrades.size(), false);
    for (Upgrade& fresh : restored)
        for (size_t i = 0; i < upgrades.size(); ++i) {
            const Upgrade& entry = upgrades[i];
            // The four kinds together identify an upgrade. used lets a saved entry fill one place
            // at most, so duplicates are not lost.
            if (used[i] || entry.UpgradeType != fresh.UpgradeType || entry.MobType != fresh.MobType ||
                entry.PotionType != fresh.PotionType || entry.UpgradeRoomType != fresh.UpgradeRoomType)
                continue;
            fresh = entry;
            used[i] = true;
            break;
        }
    for (size_t i = 0; i < upgrades.size(); ++i)
        if (!used[i]) restored.push_back(upgrades[i]);
    upgrades = std::move(restored);
}
} // namespace

// Changes the record in place. The returned notes are those of RecordBounds::Apply; replaced nulls
// and restored upgrades add none.
std::vector<std::string> RuntimeDB::RepairMembers(User& user, const JsonReadReport& report)
{
    // "Missing" is a member the text held as null; UserJson gave it its fresh value and reported it.
    const auto missing = [&report](const char* path) { return report.IsNull(path); };

    if (missing("userName")) user.userName = "Test";
    if (missing("authCode")) user.authCode.clear();
    if (missing("currency")) user.currency = Currency{};
    if (missing("miningCurrency")) user.miningCurrency = MiningCurrency{};
    if (missing("inventory")) user.inventory = Inventory{};
    if (missing("VersionConfig")) user.VersionConfig = VersionConfig{};
    if (missing("Settings")) user.Settings = Settings{};
    // Lists that were null end up empty here, whatever a fresh record would hold in them.
    if (missing("inventory.potions")) user.inventory.potions.clear();

    UserProgress& progress = user.userProgress;
    if (missing("userProgress.Level")) progress.Level = UserLevel{};
    if (missing("userProgress.Income")) progress.Income = UserIncome{};
    if (missing("userProgress.UserBuffs")) progress.UserBuffs = UserBuffs{};
    if (missing("userProgress.OfflineEarning")) progress.OfflineEarning = UserOfflineEarning{};
    if (missing("userProgress.Tasks")) progress.Tasks = UserTasks{};
    if (missing("userProgress.MiningInfo")) progress.MiningInfo = MiningInfo{};
    if (missing("userProgress.PotionsInfo")) progress.PotionsInfo = PotionsInfo{};
    if (missing("userProgress.Leaderboard")) progress.Leaderboard = UserLeaderboard{};
    if (missing("userProgress.MiningIncome")) progress.MiningIncome = MiningIncome{};
    if (missing("userProgress.DungeonProgress")) progress.DungeonProgress = DungeonProgress{};
    // The path must match the key in the text, "Achivements"; spelled like the member it would
    // never be found in the report.
    if (missing("userProgress.Achivements")) progress.Achievements = Achievements{};

    if (missing("userProgress.MobCells")) progress.MobCells.clear();
    if (missing("userProgress.SpawnerCells")) progress.SpawnerCells.clear();
    if (missing("userProgress.FightCells")) progress.FightCells.clear();
    if (missing("userProgress.MiningCells")) progress.MiningCells.clear();
    if (missing("userProgress.TransitionCells")) progress.TransitionCells.clear();
    // Covers a list saved as [] as well as one cleared just above, so this list does not stay
    // empty as the others may.
    if (progress.TransitionCells.empty()) progress.TransitionCells = UserProgress::FreshTransitionCells();

    if (missing("userProgress.CurrentMob")) progress.CurrentMob = MobReference("SlimeFirst");
    if (missing("userProgress.UserProgressTypes")) progress.UserProgressTypes.clear();
    if (missing("userProgress.RewardedAdverts")) progress.RewardedAdverts = RewardedAdverts{};
    // Runs on every repair, not just after a null, so a text that lacks some upgrades gets them
    // back.
    RestoreMissingUpgrades(progress.Upgrades.Upgrades);
    // Comes last, so that repaired values are checked too. As the known upgrades now stand in
    // front, cutting an overlong list drops the unknown ones at its end first.
    return RecordBounds::Apply(user);
}

std::string RuntimeDB::JoinNotes(const std::vector<std::string>& notes)
{
    // Keeps the log line short: 11 notes give the first 8 and "; and 3 more", while exactly 8 give
    // no ending.
    constexpr size_t kShown = 8;
    std::string text;
    for (size_t i = 0; i < notes.size() && i < kShown; ++i) text += (i == 0 ? "" : "; ") + notes[i];
    if (notes.size() > kShown) text += "; and " + std::to_string(notes.size() - kShown) + " more";
    return text;
}

void RuntimeDB::OnApplicationPause(bool /*paused*/)
{
    // Pausing and resuming are treated alike.
    if (!savingAllowed) return;
    // Raised before the write, so what listeners put into the record now is part of this save.
    OnCheckpointSave.Raise();
    // The app may be stopped for good after a pause: the record must be on disk before it goes on.
    if (!SaveUserToDisk()) return;
    try {
        // Reached only when the record is on disk. A failure here is logged but leaves
        // lastSaveError alone, since the local save stands.
        saveToCloud.Invoke();
    } catch (const std::exception& error) {
        ReportSaveError(std::string("Cannot save the player record to the cloud: ") + error.what());
    }
}

void RuntimeDB::ReportSaveError(const std::string& text)
{
    EngineLog::Error(text);
}
