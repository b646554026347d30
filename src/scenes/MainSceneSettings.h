#pragma once
#include "core/Enums.h"
#include "economy/RewardedAdvertLimit.h"
#include "scenes/templates/AudioControllerTemplate.h"

#include <filesystem>
#include <string>
#include <vector>

// Tuning of the main scene, from <data>/scene_settings.json. The defaults are the shipped values, so a
// scene built in a test without the file looks like the game's.
struct MainSceneSettings {
    static constexpr const char* kFileName = "scene_settings.json";
    static constexpr int kLeastAdvertCooldown = 240;

    struct Room {
        RoomType room = RoomType::Main;
        int levelToUnlock = 0;
    };

    // The layer the cells' hit areas are on.
    std::string cellLayerName = "Cells";
    // The rooms stand side by side along x in the room registry's order, this far apart.
    float roomSpacing = 12;
    // While the scene is built the rooms wait this far below their places.
    float roomParkingDrop = 40;
    // The file gives every room of the registry; these defaults are the shipped file's, and a room they
    // lack opens from the start.
    std::vector<Room> rooms{
        {RoomType::Main, 0}, {RoomType::Mining, 3}, {RoomType::Dungeon, 0}, {RoomType::Crafting, 5}};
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
        int maxOfflineSeconds = 8 * 3600;
        // Paid in full up to this time away, at lateRate after it.
        int fullRateSeconds = 3600;
        double lateRate = 0.15;
        // The dungeon's team fights this much of the time away.
        int dungeonSeconds = 1200;
    } offline;
    // The repeatable rewarded adverts: their limits and what they pay.
    struct Adverts {
        RewardedAdvertLimit::Rule boss{300, 8};
        double bossTeamDamageSeconds = 300; // the boss advert deals this long a stretch of the team's damage
        RewardedAdvertLimit::Rule coins{300, 6};
        double coinsIncomeSeconds = 600; // the coin offer pays this long a stretch of income
        RewardedAdvertLimit::Rule gems{600, 3};
    } adverts;

    // Throws JsonError naming the file and the key when the file is missing, unreadable or incomplete.
    static MainSceneSettings Load(const std::filesystem::path& dataDir);
    const Room& RoomSettings(RoomType room) const;
    float RoomX(RoomType room) const;
};
