/*
 * Loads the main scene's settings from JSON and checks both sides of the contract: the shipped
 * file agrees with the defaults in the code, and a faulty file is refused with a message that
 * names the file and the fault. The refusal test writes its own variants into a temporary folder
 * and loads each one in turn, the last ones made by altering a single value of the shipped file.
 */
#include "scenes/MainSceneSettings.h"
#include "platform/JsonValue.h"
#include "scenes/GameSceneSettings.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
TEST(MainSceneSettings, TheShippedFileHoldsTheDefaults)
{
    const MainSceneSettings shipped = MainSceneSettings::Load(TestAssets());
    // Default-constructed, so a default changed in the code without the same change in the shipped
    // file, or the reverse, fails below.
    const MainSceneSettings defaults;
    EXPECT_EQ(shipped.cellLayerName, defaults.cellLayerName);
    EXPECT_EQ(shipped.roomSpacing, defaults.roomSpacing);
    for (size_t i = 0; i < defaults.rooms.size(); ++i)
        EXPECT_EQ(shipped.rooms[i].levelToUnlock, defaults.rooms[i].levelToUnlock) << i;
    EXPECT_EQ(shipped.audio.soundsVolumeRaisingSpeed, defaults.audio.soundsVolumeRaisingSpeed);
    EXPECT_EQ(shipped.camera.transitionSpeed, defaults.camera.transitionSpeed);
    EXPECT_EQ(shipped.camera.z, defaults.camera.z);
    EXPECT_EQ(shipped.camera.height, defaults.camera.height);
    EXPECT_EQ(shipped.offline.canEarnAfterIdle, defaults.offline.canEarnAfterIdle);
    EXPECT_EQ(shipped.offline.secondsToEarnGem, defaults.offline.secondsToEarnGem);
    EXPECT_EQ(shipped.offline.maxOfflineSeconds, defaults.offline.maxOfflineSeconds);
    // Short breaks and the fast-forward potion's hour pay; a longer absence pays two hours, which the offline
    // coin cap is priced to cover.
    EXPECT_LE(shipped.offline.canEarnAfterIdle, 5 * 60);
    EXPECT_GT(shipped.offline.secondsToEarnGem, 0);
    // Together with the next line this allows 3600 to 86400 seconds, both ends included.
    EXPECT_GE(shipped.offline.maxOfflineSeconds, 3600);
    EXPECT_LE(shipped.offline.maxOfflineSeconds, 24 * 3600);
}

TEST(MainSceneSettings, AnIncompleteFileIsRefusedWithItsNameAndWhatIsWrong)
{
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("scene_settings_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the next Load reads it.
    const auto write = [&folder](const std::string& text) {
        std::ofstream(folder / MainSceneSettings::kFileName) << text;
    };
    // Loads afresh on each call and so answers for the latest write. Only JsonError counts as a
    // refusal; another exception would end the test.
    const auto refusal = [&folder]() -> std::string {
        try {
            MainSceneSettings::Load(folder);
        } catch (const JsonError& error) {
            return error.what();
        }
        return "";
    };
    // Three of the four rooms, with Crafting left out on purpose.
    const std::string rooms = R"("rooms": [{"room": "Main", "levelToUnlock": 0}, {"room": "Mining", "levelToUnlock": 3},
        {"room": "Dungeon", "levelToUnlock": 0}])";
    write(R"({"cellLayerName": "Cells", "roomSpacing": 12, "roomParkingDrop": 40, )" + rooms + "}");
    EXPECT_NE(refusal().find("lacks \"Crafting\""), std::string::npos) << refusal();
    EXPECT_NE(refusal().find(MainSceneSettings::kFileName), std::string::npos);

    // The rooms are missing here too, so the wrong type of the spacing has to be reported ahead of
    // them.
    write(R"({"cellLayerName": "Cells", "roomSpacing": "wide"})");
    EXPECT_NE(refusal().find("\"roomSpacing\" must be a number"), std::string::npos) << refusal();

    // No gem rate may divide by zero: the gems would be NaN, saved as null and lost on the next load.
    std::string shipped = Json::ReadFile(TestAssets() / MainSceneSettings::kFileName).dump();
    // Written without a space after the colon, to match the text that dump() gives. The assertion
    // below guards the replacement, since replacing at a position that was not found would throw.
    const std::string gemRate = "\"SecondsToEarnGem\":3600";
    ASSERT_NE(shipped.find(gemRate), std::string::npos) << shipped;
    // Zero, a negative and a fraction: 1.5 is above the minimum, so it is refused for not being
    // whole.
    for (const char* bad : {"0", "-5", "1.5"}) {
        // A fresh copy each time, so the original rate is there to be replaced again.
        std::string text = shipped;
        write(text.replace(text.find(gemRate), gemRate.size(), "\"SecondsToEarnGem\":" + std::string(bad)));
        EXPECT_NE(refusal().find("\"SecondsToEarnGem\" must be a whole number of seconds, at least 1"),
                  std::string::npos)
            << bad << ": " << refusal();
    }
    std::filesystem::remove_all(folder);
}
} // namespace
