#include "core/RuntimeDB.h"

#include "core/UserJson.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneSingleton.h"

#include <iostream>

namespace {
std::string JoinPaths(const std::vector<std::string>& paths)
{
    std::string text;
    for (const auto& path : paths) {
        if (!text.empty()) text += ", ";
        text += path;
    }
    return text;
}
} // namespace

RuntimeDB::~RuntimeDB()
{
    if (Instance == this) Instance = nullptr;
}

void RuntimeDB::Awake()
{
    // A second holder leaves the record alone: only the registered one owns it.
    if (!RegisterSceneSingleton(Instance, this, DuplicateRemoval::Object)) return;
    localUser.reset();
}

void RuntimeDB::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
}

bool RuntimeDB::SaveUser()
{
    if (!canDebug || !localUser) return false;
    try {
        PlayerPrefs::SetString(kUserKey, UserJson::Write(*localUser));
        return true;
    } catch (const std::exception& error) {
        ReportSaveError(std::string("Cannot save the player record: ") + error.what());
        return false;
    }
}

void RuntimeDB::LoadLocalUser()
{
    const bool stored = PlayerPrefs::HasKey(kUserKey);
    const std::string text = PlayerPrefs::GetString(kUserKey);
    JsonReadReport report;
    User user = UserJson::Read(text, report);
    if (!report.Readable() && stored) KeepUnreadableText(text, report);
    if (!report.mismatchedMembers.empty())
        EngineLog::Warning("The saved player record has members of an unexpected type; they start fresh: " +
                           JoinPaths(report.mismatchedMembers));

    localUser = std::make_unique<User>(ProcessNullFields(std::move(user), report));
    localUser->userProgress.UserBuffs.SetDefault();
    if (Instance != nullptr) Instance->isSaveLoaded = true;
    SaveUser();
}

void RuntimeDB::KeepUnreadableText(const std::string& text, const JsonReadReport& report)
{
    // The newest copy sits under the plain key; an older one moves to the first free numbered key.
    const bool alreadyKept = PlayerPrefs::HasKey(kUnreadableKey) && PlayerPrefs::GetString(kUnreadableKey) == text;
    if (!alreadyKept) {
        if (PlayerPrefs::HasKey(kUnreadableKey)) {
            int number = 1;
            while (PlayerPrefs::HasKey(std::string(kUnreadableKey) + "." + std::to_string(number))) ++number;
            PlayerPrefs::SetString(std::string(kUnreadableKey) + "." + std::to_string(number),
                                   PlayerPrefs::GetString(kUnreadableKey));
        }
        PlayerPrefs::SetString(kUnreadableKey, text);
    }
    EngineLog::Warning(std::string("The saved player record cannot be read (") + report.error +
                       "); its text is kept under \"" + kUnreadableKey + "\" and a fresh record is used");
}

User RuntimeDB::ProcessNullFields(User user, const JsonReadReport& report)
{
    // "Missing" is a member the text held as null; UserJson gave it its fresh value and reported it.
    const auto missing = [&report](const char* path) { return report.IsNull(path); };

    const UserTutorialProgress& tutorial = user.userProgress.TutorialProgress;
    if (missing("userProgress") || missing("userProgress.TutorialProgress") || !tutorial.newTutorialComplete ||
        !tutorial.mainTutorialComplete)
        return User{};

    if (missing("userName")) user.userName = "Test";
    if (missing("authCode")) user.authCode.clear();
    if (missing("currency")) user.currency = Currency{};
    if (missing("miningCurrency")) user.miningCurrency = MiningCurrency{};
    if (missing("inventory")) user.inventory = Inventory{};
    if (missing("VersionConfig")) user.VersionConfig = VersionConfig{};
    if (missing("Settings")) user.Settings = Settings{};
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
    if (missing("userProgress.Achivements")) progress.Achivements = Achivements{};

    if (missing("userProgress.MobCells")) progress.MobCells.clear();
    if (missing("userProgress.SpawnerCells")) progress.SpawnerCells.clear();
    if (missing("userProgress.FightCells")) progress.FightCells.clear();
    if (missing("userProgress.MiningCells")) progress.MiningCells.clear();
    if (missing("userProgress.TransitionCells")) progress.TransitionCells.clear();
    if (progress.TransitionCells.empty()) progress.TransitionCells = UserProgress::FreshTransitionCells();

    if (missing("userProgress.CurrentMob")) progress.CurrentMob = MobReference("SlimeFirst");
    if (missing("userProgress.UserProgressTypes")) progress.UserProgressTypes.clear();
    return user;
}

void RuntimeDB::OnApplicationPause(bool /*paused*/)
{
    // Pausing and resuming are treated alike.
    if (!canDebug) return;
    if (!SaveUser()) return;
    try {
        saveToCloud.Invoke();
    } catch (const std::exception& error) {
        ReportSaveError(std::string("Cannot save the player record to the cloud: ") + error.what());
    }
}

void RuntimeDB::ReportSaveError(const std::string& text)
{
    std::cout << text << std::endl;
    EngineLog::Error(text);
}
