// Plays the real game headless for many simulated hours of active play (spawning, merging, selling,
// every few seconds) and prints the resident memory at the end of each hour: a long session must not
// keep growing.
//
// Usage: soak [--hours H] [--seed S]
#include "app/AppSession.h"
#include "app/ScriptParser.h"
#include "core/RuntimeDB.h"
#include "core/UserJson.h"
#include "platform/Engine.h"
#include "platform/MainSceneReady.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/headless/HeadlessBackend.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {
double ResidentMegabytes()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A player past the tutorial with an empty board of 12 cells, 6 spawner cells and coins to spend.
User ReturningPlayer()
{
    User user;
    user.userName = "Soak";
    user.currency.Coins._value = 1e9;
    user.userProgress.TutorialProgress.mainTutorialComplete = true;
    user.userProgress.TutorialProgress.newTutorialComplete = true;
    for (int i = 0; i < 12; ++i) user.userProgress.MobCells.emplace_back(i);
    for (int i = 0; i < 6; ++i) user.userProgress.SpawnerCells.emplace_back(i);
    return user;
}

// Four seconds of play: buy two mobs, try a merge, move a mob to a spawner and back, sell two; the
// cells turn with each round so the board neither fills nor stays still.
std::string Script(double hours)
{
    const long rounds = static_cast<long>(hours * 3600 / 4) + 1;
    std::string text;
    for (long i = 0; i < rounds; ++i) {
        const auto cell = [i](long k) { return "mob:" + std::to_string((i + k) % 12); };
        text += "click SpawnButton\nwait 0.5\nclick SpawnButton\nwait 0.5\n";
        text += "drag " + cell(0) + " " + cell(5) + "\nwait 0.5\n";
        text += "drag " + cell(1) + " spawner:0\nwait 0.5\ndrag spawner:0 " + cell(1) + "\nwait 0.5\n";
        text += "drag " + cell(2) + " sell\nwait 0.5\ndrag " + cell(3) + " sell\nwait 1\n";
    }
    return text;
}
} // namespace

int main(int argc, char** argv)
{
    double hours = 10;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--hours") == 0)
            hours = std::atof(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seed") == 0)
            std::srand(static_cast<unsigned>(std::atoi(argv[i + 1])));
        else {
            std::fprintf(stderr, "usage: soak [--hours H] [--seed S]\n");
            return 2;
        }
    }
    const auto folder = std::filesystem::temp_directory_path() / ("blockmerge-soak-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    int status = 0;
    {
        SqlitePreferenceStore prefs(folder);
        prefs.SetString(RuntimeDB::kUserKey, UserJson::Write(ReturningPlayer()));
        ScriptParse script = ParseScript(Script(hours));
        if (!script.ok()) {
            std::fprintf(stderr, "soak: %s\n", script.Describe("script").c_str());
            return 1;
        }
        HeadlessBackend backend;
        std::ostringstream dumps;
        AppSession session(backend,
                           {folder,
                            std::filesystem::path(BLOCKMERGE_SOURCE_DIR) / "data",
                            &prefs,
                            nullptr,
                            nullptr,
                            false,
                            std::nullopt,
                            {}},
                           std::move(script.commands), dumps);
        Engine& engine = session.engine();
        if (!session.RunUntilReady(AppSession::kStartUpLimitSeconds)) {
            std::fprintf(stderr, "soak: the main scene was not ready\n");
            return 1;
        }
        std::printf("hour  resident MB  (ready: %.1f MB, %zu objects, %zu components)\n", ResidentMegabytes(),
                    engine.objects().size(), engine.components().size());
        const double start = engine.time().realtime;
        for (int hour = 1; hour <= static_cast<int>(hours); ++hour) {
            while (engine.time().realtime - start < hour * 3600.0)
                if (!session.Step()) {
                    std::fprintf(stderr, "soak: script line %d: %s\n", session.script()->ErrorLine(),
                                 session.script()->Error().c_str());
                    return 1;
                }
            const double coins = RuntimeDB::localUser ? RuntimeDB::localUser->currency.Coins._value : 0;
            std::printf("%4d  %11.1f  (%zu objects, %zu components, %.0f coins)\n", hour, ResidentMegabytes(),
                        engine.objects().size(), engine.components().size(), coins);
            std::fflush(stdout);
        }
        engine.SetApplicationPaused(true);
    }
    std::filesystem::remove_all(folder);
    return status;
}
