// Plays the real game headless for many simulated hours with the greedy player of simulate_game (a new
// player: the privacy notice, the tutorial, then spawning, merging, upgrading, the side rooms) on a store
// on disk, and prints at the end of each hour the resident memory and what the hour held: a long session
// must not keep growing, and must really play.
#include "app/simulation/GreedyPlayer.h"
#include "app/simulation/PlaySession.h"
#include "core/LocalDateTime.h"
#include "core/RuntimeDB.h"
#include "core/records/User.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SqlitePreferenceStore.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
constexpr const char* kUsage =
    "usage: soak [--hours H] [--seed S] [--frame SECONDS]\n"
    "  Plays H simulated hours (default 10) with the greedy player, frames of SECONDS (default 0.05),\n"
    "  and prints per hour: resident memory, spawns, merges, coins, objects and components.\n";

double ResidentMegabytes()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Spawned and merged mobs so far, as the record's leaderboard scores count them.
UserLeaderboard Scores()
{
    return RuntimeDB::localUser ? RuntimeDB::localUser->userProgress.Leaderboard : UserLeaderboard{};
}

// A data folder of the run's own, gone with it.
struct ScratchFolder {
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "blockmerge-soak-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};
} // namespace

int main(int argc, char** argv)
{
    double hours = 10, frame = 1.0 / 20.0;
    unsigned seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        const char* value = i + 1 < argc ? argv[++i] : nullptr;
        char* end = nullptr;
        const double number = value ? std::strtod(value, &end) : 0;
        if (!value || end == value || *end != '\0' || number <= 0 ||
            (flag != "--hours" && flag != "--seed" && flag != "--frame")) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        if (flag == "--hours") hours = number;
        if (flag == "--seed") seed = static_cast<unsigned>(number);
        if (flag == "--frame") frame = number;
    }

    ScratchFolder folder;
    if (folder.path.empty()) {
        std::fprintf(stderr, "soak: cannot make a folder in %s\n", std::filesystem::temp_directory_path().c_str());
        return 1;
    }
    Random::Seed(seed);
    EngineLog::SetEchoToStderr(false); // the game's own log would drown the table
    SqlitePreferenceStore prefs(folder.path);
    PlaySession::Options options;
    options.dataFolder = folder.path;
    options.assets = std::filesystem::path(BLOCKMERGE_SOURCE_DIR) / "data";
    options.prefs = &prefs;
    options.frameSeconds = frame;
    options.clockStart = LocalDateTime::FromSeconds(20440LL * 86400 + 8 * 3600); // a winter morning
    PlaySession session(options);
    if (!session.Start()) {
        std::fprintf(stderr, "soak: the main scene was not ready\n");
        return 1;
    }
    GreedyPlayer player(session, GreedyPlayer::Pace{});
    Engine& engine = session.engine();
    std::printf("ready: %.1f MB, %zu objects, %zu components\n", ResidentMegabytes(), engine.objects().size(),
                engine.components().size());
    std::printf("hour  resident MB  spawns  merges         coins  objects  components\n");
    UserLeaderboard before = Scores();
    for (int hour = 1; hour <= static_cast<int>(hours); ++hour) {
        while (session.Seconds() < hour * 3600.0) player.Act();
        const double coins = RuntimeDB::localUser ? RuntimeDB::localUser->currency.Coins._value : 0;
        const UserLeaderboard now = Scores();
        std::printf("%4d  %11.1f  %6d  %6d  %12.4g  %7zu  %10zu\n", hour, ResidentMegabytes(),
                    now.spawnedMobs - before.spawnedMobs, now.mergedMobs - before.mergedMobs, coins,
                    engine.objects().size(), engine.components().size());
        std::fflush(stdout);
        before = now;
    }
    session.Leave();
    return 0;
}
