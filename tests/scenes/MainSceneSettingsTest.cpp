#include "scenes/MainSceneSettings.h"
#include "platform/Json.h"
#include "scenes/GameSceneSettings.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
TEST(MainSceneSettings, TheShippedFileHoldsTheDefaults)
{
    const MainSceneSettings shipped = MainSceneSettings::Load(TestAssets());
    const MainSceneSettings defaults;
    EXPECT_EQ(shipped.cellLayerName, defaults.cellLayerName);
    EXPECT_EQ(shipped.roomSpacing, defaults.roomSpacing);
    for (size_t i = 0; i < defaults.rooms.size(); ++i)
        EXPECT_EQ(shipped.rooms[i].levelToUnlock, defaults.rooms[i].levelToUnlock) << i;
    EXPECT_EQ(shipped.audio.soundsVolumeRaisingSpeed, defaults.audio.soundsVolumeRaisingSpeed);
    EXPECT_EQ(shipped.camera.transitionSpeed, defaults.camera.transitionSpeed);
    EXPECT_EQ(shipped.camera.z, defaults.camera.z);
    EXPECT_EQ(shipped.camera.height, defaults.camera.height);
}

TEST(MainSceneSettings, AnIncompleteFileIsRefusedWithItsNameAndWhatIsWrong)
{
    const auto folder = std::filesystem::temp_directory_path() / ("scene_settings_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto write = [&folder](const std::string& text) {
        std::ofstream(folder / MainSceneSettings::kFileName) << text;
    };
    const auto refusal = [&folder]() -> std::string {
        try {
            MainSceneSettings::Load(folder);
        } catch (const JsonError& error) {
            return error.what();
        }
        return "";
    };
    const std::string rooms = R"("rooms": [{"room": "Main", "levelToUnlock": 0}, {"room": "Mining", "levelToUnlock": 3},
        {"room": "Dungeon", "levelToUnlock": 0}])";
    write(R"({"cellLayerName": "Cells", "roomSpacing": 12, "roomParkingDrop": 40, )" + rooms + "}");
    EXPECT_NE(refusal().find("lacks \"Crafting\""), std::string::npos) << refusal();
    EXPECT_NE(refusal().find(MainSceneSettings::kFileName), std::string::npos);

    write(R"({"cellLayerName": "Cells", "roomSpacing": "wide"})");
    EXPECT_NE(refusal().find("\"roomSpacing\" must be a number"), std::string::npos) << refusal();
    std::filesystem::remove_all(folder);
}
} // namespace
