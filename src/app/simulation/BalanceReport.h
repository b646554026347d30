#pragma once
#include "app/simulation/GameSimulation.h"

#include <string>
#include <vector>

// What the simulation's runs say about the pace of the game: the chapter tables, the pace targets and
// a plot of the time each chapter takes.
class BalanceReport {
public:
    struct Run {
        GameSimulation::Profile profile;
        GameSimulation::Result result;
    };

    // Pace targets.
    static constexpr double kFirstChapterMin = 10 * 60, kFirstChapterMax = 16 * 60; // active play
    static constexpr double kMaxGrowth = 2;                             // a chapter against the one before it
    static constexpr double kRegularMinDays = 30, kRegularMaxDays = 60; // the last boss, regular player
    static constexpr double kCasualMaxDays = 150;                       // the last boss, casual player
    static constexpr double kAdvertsLeastShare = 0.6;                   // of the active player's time
    static constexpr double kOfflineCapMinHours = 2, kOfflineCapMaxHours = 8;

    struct Check {
        std::string what;
        bool met = false;
        std::string measured;
    };

    // Seconds each chapter took: from the first start (or the chapter before) to its successor's opening,
    // and the last chapter up to the last boss's defeat when the run got that far.
    static std::vector<double> ChapterSeconds(const GameSimulation::Result& result);
    // The targets that the runs can say something about (a run cut short says nothing of later chapters).
    static std::vector<Check> Checks(const std::vector<Run>& runs);

    static std::string Table(const Run& run);
    static std::string Targets(const std::vector<Run>& runs);
    // Time per chapter, every profile run, on a log scale.
    static bool WritePlot(const std::vector<Run>& runs, const std::string& path);
};
