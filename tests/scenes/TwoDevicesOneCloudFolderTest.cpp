#include "scenes/StartupHarness.h"

#include "platform/SqlitePreferenceStore.h"
#include "platform/local/LocalAppBackend.h"
#include "platform/ui/Text.h"
#include "services/CloudCopyChoice.h"
#include "services/CloudSaveDescription.h"
#include "services/CloudSaveEncoding.h"
#include "services/CloudSaveManager.h"
#include "services/GamesServicesConfiguration.h"
#include "support/TempFolder.h"
#include "support/TestAssets.h"
#include "ui/GameSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>

namespace {
namespace fs = std::filesystem;

const std::string kSave = GamesServicesConfiguration::kCloudSaveName;

std::tm At(int hour, int minute)
{
    std::tm time{};
    time.tm_year = 130; // 2030
    time.tm_mday = 1;
    time.tm_hour = hour;
    time.tm_min = minute;
    return time;
}

std::string FileText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One computer: its own data folder and its own clock, sharing the cloud folder with the other.
struct Device {
    std::string name;
    std::tm clock;
    TempFolder data;
};

// Starts the game on `device` as the desktop app does (real store, cloud folder named by the player),
// runs `play` once the main room is up, then leaves as the app does on exit (the pause save, local then
// cloud).
void RunDevice(Device& device, const fs::path& cloud, const std::function<void(Engine&, const LogCapture&)>& play)
{
    StartupHarness::ResetStatics();
    const LocalDateTime::Source previous = LocalDateTime::SetSource([t = device.clock] { return t; });
    {
        SqlitePreferenceStore store(device.data.Path());
        store.SetString("PrivacyPolicy", "TRUE");
        HeadlessBackend backend;
        LogCapture log;
        Engine engine(backend, EngineServices{&store, nullptr, nullptr});
        GameSceneSettings::StandIns standIns;
        standIns.cloudFolder = cloud;
        GameSceneSettings settings = GameSceneSettings::ForDataFolder(device.data.Path(), standIns);
        settings.catalogueFolder = TestAssets();
        settings.deviceName = device.name;
        GameScenes::Register(engine, settings);
        engine.RunFrames(3);
        dynamic_cast<LocalAppBackend&>(*settings.appBackend).WaitForChecks();
        for (int frame = 0; frame < 20000 && !MainSceneReady::IsSet(); ++frame) engine.RunFrame();
        ASSERT_TRUE(MainSceneReady::IsSet());
        engine.RunFrames(30);
        play(engine, log);
        engine.SetApplicationPaused(true);
        engine.RunFrames(3); // the cloud's answers arrive on the main loop
    }
    LocalDateTime::SetSource(previous);
    StartupHarness::ResetStatics();
}

// Changes the record in use as play would: a name that marks whose progress it is, and coins.
void Play(const std::string& marker, double coins)
{
    RuntimeDB::localUser->userName = marker;
    RuntimeDB::localUser->currency.Coins._value = coins;
    RuntimeDB::SaveUser();
}

void TakeAndRebuild(Engine& engine)
{
    MainSceneReady::Reset();
    CloudCopyChoice::TakeCloudCopy();
    for (int frame = 0; frame < 20000 && !MainSceneReady::IsSet(); ++frame) engine.RunFrame();
    engine.RunFrames(3);
}

// Every record text the device's store holds: the record and the copies kept beside it.
std::string Everything(const Device& device)
{
    SqlitePreferenceStore store(device.data.Path());
    std::string all;
    for (const char* key : {RuntimeDB::kUserKey, CloudCopyChoice::kCloudCopyKey, CloudCopyChoice::kLocalCopyKey})
        for (int n = 0; n < 6; ++n) {
            const std::string name = n == 0 ? std::string(key) : std::string(key) + "." + std::to_string(n);
            all += store.GetString(name).value_or("") + "\n";
        }
    return all;
}

std::string StoredRecord(const Device& device)
{
    return SqlitePreferenceStore(device.data.Path()).GetString(RuntimeDB::kUserKey).value_or("");
}

struct AlternationCase {
    const char* name;
    bool aTakesTheLaptopsCopy; // when A comes back and is offered B's later copy
};

void PrintTo(const AlternationCase& c, std::ostream* out)
{
    *out << c.name;
}

class TwoDevicesOneCloudFolder : public ::testing::TestWithParam<AlternationCase> {};

// A desktop and a laptop whose clock runs an hour behind, one sync folder between them.
TEST_P(TwoDevicesOneCloudFolder, EachContinuesTheOthersGameAndNothingIsLost)
{
    TempFolder shared;
    const fs::path cloud = shared / "Sync";
    fs::create_directories(cloud);
    Device a{"desktop", At(9, 0), {}};
    Device b{"laptop", At(8, 0), {}};
    {
        SqlitePreferenceStore seed(a.data.Path());
        seed.SetString(RuntimeDB::kUserKey, UserJson::Write(ReturningPlayer(1000)));
    }

    // A plays and exits: the copy in the sync folder is A's, named for A.
    RunDevice(a, cloud, [](Engine&, const LogCapture&) { Play("played on the desktop", 5000); });
    EXPECT_EQ(UserJson::Read(FileText(cloud / (kSave + ".save"))).userName, "played on the desktop");
    EXPECT_EQ(FileText(cloud / (kSave + ".description")), "Last save : 2030-01-01 09:00:00 on desktop");
    EXPECT_EQ(SqlitePreferenceStore(a.data.Path()).GetString(CloudSaveManager::kLastCommittedKey),
              CloudSaveEncoding::Fingerprint(FileText(cloud / (kSave + ".save"))))
        << "A knows the copy as its own";

    // B starts with nothing of its own and continues A's game.
    RunDevice(b, cloud, [](Engine&, const LogCapture&) {
        EXPECT_EQ(RuntimeDB::localUser->userName, "played on the desktop");
        EXPECT_GE(RuntimeDB::localUser->currency.Coins._value, 5000);
        EXPECT_FALSE(CloudCopyChoice::Pending());
        Play("played on the laptop", 9000);
    });
    EXPECT_EQ(FileText(cloud / (kSave + ".description")), "Last save : 2030-01-01 08:00:00 on laptop");

    // A starts again: B's copy is later though its clock says earlier, and is offered.
    a.clock = At(10, 0);
    const bool take = GetParam().aTakesTheLaptopsCopy;
    RunDevice(a, cloud, [take](Engine& engine, const LogCapture&) {
        ASSERT_TRUE(CloudCopyChoice::Pending());
        EXPECT_EQ(CloudCopyChoice::Cloud().device, "laptop");
        EXPECT_EQ(CloudCopyChoice::Cloud().savedAt, "2030-01-01 08:00:00");
        EXPECT_GE(CloudCopyChoice::Cloud().coins, 9000);
        EXPECT_EQ(RuntimeDB::localUser->userName, "played on the desktop") << "nothing is replaced unasked";
        if (take) {
            TakeAndRebuild(engine);
            EXPECT_EQ(RuntimeDB::localUser->userName, "played on the laptop");
        } else {
            CloudCopyChoice::KeepThisDevice();
        }
        Play(RuntimeDB::localUser->userName + ", then on the desktop", 15000);
    });
    const std::string aKept =
        take ? "played on the laptop, then on the desktop" : "played on the desktop, then on the desktop";
    EXPECT_EQ(UserJson::Read(FileText(cloud / (kSave + ".save"))).userName, aKept);

    // Meanwhile B played offline and the sync tool kept B's write beside A's as a conflict copy.
    User offline = ReturningPlayer(20000);
    offline.userName = "played on the laptop offline";
    const std::string conflictName = kSave + ".sync-conflict-20300101-083000-LAPTOP";
    std::ofstream(cloud / (conflictName + ".save")) << UserJson::Write(offline);
    std::ofstream(cloud / (conflictName + ".description")) << "Last save : 2030-01-01 08:30:00 on laptop";

    // B starts: A's copy comes first, then the conflict copy; B keeps its own both times.
    b.clock = At(8, 45);
    RunDevice(b, cloud, [&](Engine&, const LogCapture&) {
        ASSERT_EQ(CloudCopyChoice::PendingCount(), 2u);
        EXPECT_EQ(CloudCopyChoice::Cloud().device, "desktop");
        EXPECT_FALSE(CloudCopyChoice::Cloud().conflictCopy);
        CloudCopyChoice::KeepThisDevice();
        ASSERT_TRUE(CloudCopyChoice::Pending());
        EXPECT_TRUE(CloudCopyChoice::Cloud().conflictCopy);
        EXPECT_EQ(CloudCopyChoice::Cloud().coins, 20000);
        EXPECT_EQ(CloudCopyChoice::Cloud().savedAt, "2030-01-01 08:30:00");
        CloudCopyChoice::KeepThisDevice();
    });

    // Nothing is lost: every record either device played and did not carry on is in a store or the folder.
    EXPECT_TRUE(fs::exists(cloud / (conflictName + ".save"))) << "the sync tool's file is not the game's to delete";
    const std::string everything = Everything(a) + Everything(b) + FileText(cloud / (kSave + ".save")) +
                                   FileText(cloud / (conflictName + ".save"));
    // (A record that play carried on from lives on in what it became.)
    std::vector<std::string> markers{"played on the laptop", aKept, "played on the laptop offline"};
    if (take) markers.push_back("played on the desktop"); // the record A put aside for B's
    for (const std::string& marker : markers)
        EXPECT_NE(everything.find("\"userName\":\"" + marker + "\""), std::string::npos) << marker;
    EXPECT_EQ(UserJson::Read(StoredRecord(b)).userName, "played on the laptop");

    // And the answered conflict copy is not offered again.
    RunDevice(b, cloud, [](Engine&, const LogCapture&) { EXPECT_FALSE(CloudCopyChoice::Pending()); });
}

// The share is not mounted when the game starts: play goes on with this computer's record and nothing is
// written where the share belongs; once it is back, the next autosave reads the copy there first.
TEST(TwoDevicesOneCloudFolder, AShareMissingAtStartIsReadFirstWhenItComesBack)
{
    TempFolder shared;
    const fs::path cloud = shared / "Sync";
    Device a{"desktop", At(9, 0), {}};
    {
        SqlitePreferenceStore seed(a.data.Path());
        seed.SetString(RuntimeDB::kUserKey, UserJson::Write(ReturningPlayer(1000)));
        seed.SetString(RuntimeDB::kSavedAtKey, "2030-01-01 08:00:00");
    }
    User laptops = ReturningPlayer(9000);
    laptops.userName = "played on the laptop";

    RunDevice(a, cloud, [&](Engine& engine, const LogCapture& log) {
        EXPECT_TRUE(log.Contains("The cloud folder " + cloud.string() + " is not there"));
        EXPECT_FALSE(fs::exists(cloud)) << "nothing is made where the share belongs";
        EXPECT_EQ(RuntimeDB::localUser->currency.Coins._value, 1000) << "play goes on with the local record";
        GameSettings* settings = engine.FindObjectOfType<GameSettings>(true);
        ASSERT_NE(settings, nullptr);
        settings->ShowCloudFolder();
        EXPECT_EQ(settings->cloudFolderText->text, "Cloud copy: " + cloud.string() + " (not reachable, waiting)");

        // The share comes back with the laptop's copy on it.
        fs::create_directories(cloud);
        std::ofstream(cloud / (kSave + ".save")) << UserJson::Write(laptops);
        std::ofstream(cloud / (kSave + ".description")) << "Last save : 2030-01-01 08:30:00 on laptop";
        const double now = engine.time().realtime;
        while (engine.time().realtime < now + Loader::kAutosaveSeconds + 1) engine.RunFrame();
        ASSERT_TRUE(CloudCopyChoice::Pending()) << "read before anything is committed over it";
        EXPECT_EQ(CloudCopyChoice::Cloud().coins, 9000);
        EXPECT_TRUE(CloudSaveManager::Instance().Reachable());
        settings->ShowCloudFolder();
        EXPECT_EQ(settings->cloudFolderText->text, "Cloud copy: " + cloud.string());
    });
    EXPECT_EQ(UserJson::Read(FileText(cloud / (kSave + ".save"))).userName, "played on the laptop")
        << "held back while the choice is open";
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoDevicesOneCloudFolder,
                         ::testing::Values(AlternationCase{"TheDesktopTakesTheLaptopsCopy", true},
                                           AlternationCase{"TheDesktopKeepsItsOwn", false}),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
