#pragma once
#include "core/Enums.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Plays the real game headless with the greedy player and notes when each chapter opens.
//
// Two profiles: "active" plays without a pause; "regular" plays three sessions of 10 minutes a day
// (08:00, 13:00, 20:00) and is away in between, so the game pays its offline earnings at each start.
class GameSimulation {
public:
    enum class Profile { Active, Regular };

    struct Options {
        Profile profile = Profile::Active;
        std::filesystem::path assets;
        // The run ends when this chapter opens (Stray: the last one) or when the time runs out.
        MobType lastChapter = MobType::Stray;
        double limitSeconds = 90.0 * 24 * 3600; // time in the world, play and away alike
        unsigned seed = 1;
        double frameSeconds = 1.0 / 20.0;
        // Called at every chapter opening and once a simulated hour of play, for a progress read-out.
        std::function<void(const std::string&)> progress;
        // Hears every move of the player (world seconds, the runner command, whether the game took it).
        std::function<void(double, const std::string&, bool)> trace;
    };

    // The state of the player when a chapter opened.
    struct Chapter {
        MobType family = MobType::None;
        double openedAt = 0; // seconds since the first start, away time included
        double playedAt = 0; // seconds of play since the first start
        int level = 0;
        double income = 0;       // coins per second on the spawners
        double offlineCap = 0;   // coins
        double offlineCoins = 0; // coins paid for time away since the chapter before
        double earnedCoins = 0;  // all coins earned since the chapter before, away time included
    };

    struct Result {
        std::vector<Chapter> chapters; // in the order they opened
        double seconds = 0;            // world time when the run ended
        double played = 0;
        int level = 0;
        bool finished = false; // the last chapter opened
    };

    static Result Run(const Options& options);
    static const char* ProfileName(Profile profile);
};
