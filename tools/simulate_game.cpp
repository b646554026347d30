// Plays the whole game headless with a greedy player, on the real rules and the committed data, and
// prints when each chapter opens: the balance check of docs/balance.md.
//
// Usage: simulate_game [--profile active|regular|casual|adverts|both|all] [--until FAMILY] [--days D]
//                      [--seed S] [--frame SECONDS|1/N] [--data DIR] [--markdown FILE] [--plot FILE.png]
//                      [--quiet] [--trace]
// Without --until a run ends once the last boss is beaten; both players (active, regular) by default.
#include "app/simulation/BalanceReport.h"
#include "app/simulation/GameSimulation.h"
#include "core/EnumExtensions.h"
#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
// "0.05", or a fraction such as "1/60".
double FrameSeconds(const char* text)
{
    const char* slash = std::strchr(text, '/');
    if (!slash) return std::atof(text);
    const double below = std::atof(slash + 1);
    // atof stops at the slash, so "1/60" gives 1 / 60, about 0.0167. A divisor that is zero,
    // negative or unreadable gives 0 instead of a division.
    return below > 0 ? std::atof(text) / below : 0;
}
} // namespace

int main(int argc, char** argv)
{
    GameSimulation::Options options;
    options.assets = std::string(BLOCKMERGE_SOURCE_DIR) + "/data";
    std::vector<GameSimulation::Profile> profiles{GameSimulation::Profile::Active, GameSimulation::Profile::Regular};
    std::string markdown, plot;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // Null when the flag is the last argument. The flags that take no value are handled before
        // this is checked.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (flag == "--quiet") {
            quiet = true;
            continue;
        }
        if (flag == "--trace") {
            // Goes to stderr, so stdout carries only the tables.
            options.trace = [](double seconds, const std::string& move, bool done) {
                std::fprintf(stderr, "%9.1f %s%s\n", seconds, move.c_str(), done ? "" : "  (refused)");
            };
            continue;
        }
        if (!value) {
            std::fprintf(stderr, "simulate_game: %s needs a value\n", flag.c_str());
            return 2;
        }
        // Steps over the value, so the loop's own ++i lands on the next flag.
        ++i;
        if (flag == "--profile") {
            GameSimulation::Profile profile{};
            // Each --profile replaces the whole list, including the default pair; given twice, the
            // last one counts.
            if (std::strcmp(value, "all") == 0)
                profiles.assign(std::begin(GameSimulation::kProfiles), std::end(GameSimulation::kProfiles));
            else if (std::strcmp(value, "both") == 0)
                profiles = {GameSimulation::Profile::Active, GameSimulation::Profile::Regular};
            else if (GameSimulation::ParseProfile(value, profile))
                profiles = {profile};
            else {
                std::fprintf(stderr, "simulate_game: unknown profile %s\n", value);
                return 2;
            }
        } else if (flag == "--until") {
            auto family = EnumExtensions::Parse<MobType>(value);
            // None is refused as well, since it may parse as a name but is no family to stop at.
            if (!family || *family == MobType::None) {
                std::fprintf(stderr, "simulate_game: unknown family %s\n", value);
                return 2;
            }
            // Both fields change together: the chosen family becomes the goal, and the default of
            // playing until the last boss is switched off.
            options.lastChapter = *family;
            options.untilLastBoss = false;
        } else if (flag == "--days")
            options.limitSeconds = std::atof(value) * 86400;
        else if (flag == "--seed")
            options.seed = static_cast<unsigned>(std::atoi(value));
        else if (flag == "--frame")
            options.frameSeconds = FrameSeconds(value);
        else if (flag == "--data")
            options.assets = value;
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
    // The same options serve each run; only the profile and the progress callback are replaced, so
    // seed, frame and limits stay equal and the runs can be compared.
    for (auto profile : profiles) {
        options.profile = profile;
        const char* name = GameSimulation::ProfileName(profile);
        // Captures name by reference, which lives only for this pass of the loop. The callback
        // must therefore not be used after the pass; the next one installs its own before running.
        options.progress = [&](const std::string& line) {
            if (!quiet) std::fprintf(stderr, "[%s] %s\n", name, line.c_str());
        };
        runs.push_back({profile, GameSimulation::Run(options)});
        std::printf("%s\n", BalanceReport::Table(runs.back()).c_str());
        // Redirected output is buffered, so without the flush a finished table might not show
        // until later runs are done.
        std::fflush(stdout);
    }
    // Needs the results of all profiles, so it waits until the loop has ended.
    std::printf("%s\n", BalanceReport::Targets(runs).c_str());
    if (!markdown.empty()) {
        std::ofstream out(markdown, std::ios::trunc);
        for (const auto& run : runs) out << BalanceReport::Table(run) << "\n";
        out << BalanceReport::Targets(runs);
        // One check covers both cases: a file that did not open leaves the stream failed, and
        // flush brings out errors of writes still in the buffer.
        if (!out.flush()) {
            std::fprintf(stderr, "simulate_game: cannot write %s\n", markdown.c_str());
            return 1;
        }
    }
    // An empty path skips the plot, so WritePlot runs only when --plot was given.
    if (!plot.empty() && !BalanceReport::WritePlot(runs, plot)) {
        std::fprintf(stderr, "simulate_game: cannot write %s\n", plot.c_str());
        return 1;
    }
    return 0;
}
