#pragma once
#include "core/Enums.h"
#include "scenes/templates/AudioControllerTemplate.h"

#include <array>
#include <filesystem>
#include <string>

// Tuning of the main scene, from <data>/scene_settings.json. The defaults are the shipped values, so a
// scene built in a test without the file looks like the game's.
struct MainSceneSettings {
    static constexpr const char* kFileName = "scene_settings.json";

    struct Room {
        RoomType room = RoomType::Main;
        int levelToUnlock = 0;
    };

    // The layer the cells' hit areas are on.
    std::string cellLayerName = "Cells";
    // The rooms stand side by side along x in RoomType order, this far apart.
    float roomSpacing = 12;
    // While the scene is built the rooms wait this far below their places.
    float roomParkingDrop = 40;
    std::array<Room, 4> rooms{
        {{RoomType::Main, 0}, {RoomType::Mining, 3}, {RoomType::Dungeon, 0}, {RoomType::Crafting, 5}}};
    // The camera stands at each room's x, at this height and this far in front of the rooms (negative
    // z), and glides with this speed factor: a move to the next room takes about half a second.
    struct CameraTuning {
        float height = 0;
        float z = -10;
        float transitionSpeed = 9.5f;
    } camera;
    AudioControllerTemplate::Tuning audio;
    // The offline earnings, in whole seconds (OfflineRewardController).
    struct Offline {
        int canEarnAfterIdle = 180;
        int secondsToEarnGem = 3600; // > 0: it divides
        int maxOfflineSeconds = 90 * 60;
    } offline;

    // Throws JsonError naming the file and the key when the file is missing, unreadable or incomplete.
    static MainSceneSettings Load(const std::filesystem::path& dataDir);
    const Room& RoomSettings(RoomType room) const;
    float RoomX(RoomType room) const { return static_cast<float>(room) * roomSpacing; }
};
