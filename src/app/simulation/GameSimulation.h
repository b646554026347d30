#pragma once
#include "core/Enums.h"
#include "core/registry/FamilyRegistry.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Plays the real game headless with the greedy player and notes when each chapter opens.
//
// Four profiles: "active" plays without a pause; "regular" plays three sessions of 10 minutes a day
// (08:00, 13:00, 20:00) and is away in between, so the game pays its offline earnings at each start;
// "casual" plays one session of 5 minutes a day (20:00); "adverts" is the active player who also
// watches every rewarded advert the game allows.
class GameSimulation {
public:
    enum class Profile { Active, Regular, Casual, Adverts };

    struct Options {
        Profile profile = Profile::Active;
        std::filesystem::path assets;
        // The run ends when this chapter opens, or (untilLastBoss) once the catalogue's last kind is
        // beaten, or when the time runs out.
        MobType lastChapter = FamilyRegistry::Rows().back().value;
        bool untilLastBoss = true;
        double limitSeconds = 200.0 * 24 * 3600; // time in the world, play and away alike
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
        bool finished = false; // the last chapter opened, or the last boss was beaten
        // When the catalogue's last kind was first beaten (world and play seconds); -1: not yet.
        double lastBossAt = -1;
        double lastBossPlayed = -1;
    };

    static Result Run(const Options& options);
    static const char* ProfileName(Profile profile);
    // The profile of a name, false for a name that is none.
    static bool ParseProfile(const std::string& name, Profile& profile);
    static constexpr Profile kProfiles[] = {Profile::Active, Profile::Regular, Profile::Casual, Profile::Adverts};
};
