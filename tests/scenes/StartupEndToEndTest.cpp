#include "scenes/StartupHarness.h"

#include "platform/SqlitePreferenceStore.h"
#include "platform/local/LocalAppBackend.h"
#include "platform/local/LocalGamesServicesSdk.h"
#include "services/CloudSaveDescription.h"
#include "services/GamesServicesConfiguration.h"
#include "support/TempFolder.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {
std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

// What `blockmerge --headless --data-dir D --seconds 70` does, on the desktop stand-ins and the real
// store: start up, run 70 s from the moment the main scene is ready, then save as on a pause.
TEST(StartupEndToEnd, AFirstRunLeavesAFreshRecordInTheStoreAndTheCloudFolder)
{
    StartupHarness::ResetStatics();
    FixedLocalTime clock;
    TempFolder data;
    {
        SqlitePreferenceStore store(data.Path());
        HeadlessBackend backend;
        LogCapture log;
        Engine engine(backend, EngineServices{&store, nullptr, nullptr});
        GameSceneSettings settings = GameSceneSettings::ForDataFolder(data.Path());
        settings.catalogueFolder = TestAssets();
        GameScenes::Register(engine, settings);

        // The backend check runs on a real thread; the simulated clock must not outrun it.
        engine.RunFrames(3);
        auto* appBackend = dynamic_cast<LocalAppBackend*>(settings.appBackend.get());
        ASSERT_NE(appBackend, nullptr);
        appBackend->WaitForChecks();

        for (int frame = 0; frame < 20000 && !MainSceneReady::IsSet(); ++frame) engine.RunFrame();
        ASSERT_TRUE(MainSceneReady::IsSet());
        const double ready = engine.time().realtime;
        while (engine.time().realtime - ready + 1e-9 < 70) engine.RunFrame();
        engine.SetApplicationPaused(true);
        engine.RunFrames(3); // the cloud answers arrive on the main loop

        ASSERT_TRUE(RecordDump::HasProvider());
        EXPECT_EQ(RecordDump::Dump(), store.GetString(RuntimeDB::kUserKey));
        EXPECT_FALSE(log.Contains("Start-up goes on without the cloud"));
    }
    StartupHarness::ResetStatics();

    SqlitePreferenceStore reopened(data.Path());
    const auto text = reopened.GetString(RuntimeDB::kUserKey);
    ASSERT_TRUE(text);
    JsonReadReport report;
    const User user = UserJson::Read(*text, report);
    EXPECT_TRUE(report.Readable());
    EXPECT_EQ(user.userName, "Guest");
    EXPECT_EQ(user.currency.Coins._value, 300);
    EXPECT_EQ(user.currency.Gems._value, 1);
    EXPECT_FALSE(user.userProgress.OwnedMobsInfo.ownedMobs.empty());

    const std::string cloudName = GamesServicesConfiguration::kCloudSaveName;
    EXPECT_EQ(ReadFile(data / "cloud" / (cloudName + ".save")), *text);
    // The save time and the computer that wrote it.
    const std::string description = ReadFile(data / "cloud" / (cloudName + ".description"));
    EXPECT_TRUE(description.starts_with(std::string("Last save : ") + FixedLocalTime::kText + " on ")) << description;
    EXPECT_FALSE(CloudSaveDescription::Read(description).device.empty()) << description;
    EXPECT_TRUE(std::filesystem::exists(data / "analytics.jsonl"));
}
