#pragma once
#include "platform/Math.h"

#include <filesystem>
#include <vector>

// The dungeon's tuning, from <data>/dungeon.json. The defaults are the shipped values.
struct DungeonRoomSettings {
    static constexpr const char* kFileName = "dungeon.json";

    // The least time between two counted taps of the damage button, seconds.
    float clickDamageDelay = 0.5f;
    // A tap deals this many seconds of the team's damage per second: steady tapping at most doubles it.
    double tapDamageSeconds = 0.5;
    // While the tutorial runs a tap strikes for at least this share of the boss's full health, so its
    // fight is a lesson of a few taps rather than two minutes of the first fighter's hits.
    double tutorialTapShare = 0.08;
    // After the catalogue's last kind beaten: its health grows this much each return, and the n-th win
    // pays n times endlessGemsPerWin gems.
    double endlessHealthGrowth = 1.5;
    double endlessGemsPerWin = 5;
    // The boss model against a board mob.
    float bossScale = 2;
    // Points beside the boss, from its feet, in world units; each attacking mob steps toward the nearest.
    std::vector<Vec2> fightPositions{{-1.9f, 0.5f}, {-0.7f, -0.1f}, {0.7f, -0.1f}, {1.9f, 0.5f}};
    // Labels the boss can show at once; a hit finding none free shows none.
    int damageLabels = 6;
    struct Label {
        // The label is busy and the boss flashes from its start; it is free again and hidden at its end.
        float length = 0.9f;
        float normalColorAt = 0.12f;
        // Reference pixels the label rises over its length.
        float rise = 70;
    } label;

    // Throws JsonError naming the file and the key when the file is missing or a value is unusable.
    static DungeonRoomSettings Load(const std::filesystem::path& dataDir);
};
