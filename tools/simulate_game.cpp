// Plays the whole game headless with a greedy player, on the real rules and the committed data, and
// prints when each chapter opens: the balance check of docs/balance.md.
//
// Usage: simulate_game [--profile active|regular|both] [--until FAMILY] [--days D] [--seed S]
//                      [--frame SECONDS] [--markdown FILE] [--plot FILE.png] [--quiet] [--trace]
#include "app/simulation/BalanceReport.h"
#include "app/simulation/GameSimulation.h"
#include "core/EnumExtensions.h"
#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

// Turns the command line into one shared set of simulation options, then runs the chosen profiles
// one after another and collects their results. Each table is printed as its run ends, and the
// comparison with the targets follows once all runs are in. The optional Markdown and plot files
// are written last from those same results. Tables go to stdout, while progress, traces and errors
// go to stderr. Exit code 2 means a bad argument, 1 an output file that could not be written.
int main(int argc, char** argv)
{
    GameSimulation::Options options;
    options.assets = std::string(BLOCKMERGE_SOURCE_DIR) + "/data";
    std::vector<GameSimulation::Profile> profiles{GameSimulation::Profile::Active, GameSimulation::Profile::Regular};
    std::string markdown, plot;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (flag == "--quiet") {
            quiet = true;
            continue;
        }
        if (flag == "--trace") {
            // Independent of --quiet, which silences only the progress lines.
            options.trace = [](double seconds, const std::string& move, bool done) {
                std::fprintf(stderr, "%9.1f %s%s\n", seconds, move.c_str(), done ? "" : "  (refused)");
            };
            continue;
        }
        // The flags that stand alone have already continued, so whatever gets here must be
        // followed by a value.
        if (!value) {
            std::fprintf(stderr, "simulate_game: %s needs a value\n", flag.c_str());
            return 2;
        }
        // Steps onto the value so the loop's own increment passes it: in "--seed 7 --quiet", i
        // moves from --seed to 7, then to --quiet.
        ++i;
        // "both" fails this test and falls to the empty branch below, which leaves the profile
        // list as it is.
        if (flag == "--profile" && std::strcmp(value, "both") != 0) {
            if (std::strcmp(value, "active") == 0)
                profiles = {GameSimulation::Profile::Active};
            else if (std::strcmp(value, "regular") == 0)
                profiles = {GameSimulation::Profile::Regular};
            else {
                std::fprintf(stderr, "simulate_game: unknown profile %s\n", value);
                return 2;
            }
        } else if (flag == "--profile") {
        } else if (flag == "--until") {
            auto family = EnumExtensions::Parse<MobType>(value);
            // None parses as a family but names no chapter to stop at, so it is refused like an
            // unknown word.
            if (!family || *family == MobType::None) {
                std::fprintf(stderr, "simulate_game: unknown family %s\n", value);
                return 2;
            }
            options.lastChapter = *family;
        } else if (flag == "--days")
            options.limitSeconds = std::atof(value) * 86400;
        else if (flag == "--seed")
            options.seed = static_cast<unsigned>(std::atoi(value));
        else if (flag == "--frame")
            options.frameSeconds = std::atof(value);
        else if (flag == "--markdown")
            markdown = value;
        else if (flag == "--plot")
            plot = value;
        else {
            std::fprintf(stderr, "simulate_game: unknown flag %s\n", flag.c_str());
            return 2;
        }
    }
    // The game's own log would drown the tables.
    EngineLog::SetEchoToStderr(false);
    std::vector<BalanceReport::Run> runs;
    for (auto profile : profiles) {
        options.profile = profile;
        const char* name = GameSimulation::ProfileName(profile);
        // Captures by reference, and name lives for one iteration only, so the callback is set
        // anew before each run.
        options.progress = [&](const std::string& line) {
            if (!quiet) std::fprintf(stderr, "[%s] %s\n", name, line.c_str());
        };
        runs.push_back({profile, GameSimulation::Run(options)});
        std::printf("%s\n", BalanceReport::Table(runs.back()).c_str());
        // Shows a finished table at once even when stdout is a pipe or file, before the next run
        // starts.
        std::fflush(stdout);
    }
    std::printf("%s\n", BalanceReport::Targets(runs).c_str());
    if (!markdown.empty()) {
        std::ofstream out(markdown, std::ios::trunc);
        for (const auto& run : runs) out << BalanceReport::Table(run) << "\n";
        out << BalanceReport::Targets(runs);
        if (!out.flush()) {
            std::fprintf(stderr, "simulate_game: cannot write %s\n", markdown.c_str());
            return 1;
        }
    }
    if (!plot.empty() && !BalanceReport::WritePlot(runs, plot)) {
        std::fprintf(stderr, "simulate_game: cannot write %s\n", plot.c_str());
        return 1;
    }
    return 0;
}
