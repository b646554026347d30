// Leaves a returning player's record in a data folder, as a player past the tutorial who closed the
// game at a given local time would: four mobs on spawners, a fighter in the dungeon, an offline coin cap
// worth ten hours of income. The headless runner and --screenshot then start on it with --clock.
//
// Usage: returning_player DIR "YYYY-MM-DD HH:MM:SS"
#include "board/MobsDatabase.h"
#include "board/SpawnerIncome.h"
#include "core/LocalDateTime.h"
#include "core/UserJson.h"
#include "core/records/User.h"
#include "platform/SqlitePreferenceStore.h"

#include <cstdio>
#include <exception>
#include <filesystem>

namespace {
User ReturningPlayer(const std::string& lastExit)
{
    User user;
    user.userName = "Returning";
    UserProgress& p = user.userProgress;
    p.TutorialProgress.mainTutorialComplete = true;
    p.TutorialProgress.newTutorialComplete = true;
    p.Level.userLevel = 4;
    user.currency.Coins._value = 1250;
    user.currency.Gems._value = 12;
    const char* spawners[] = {"SlimeFourth", "SlimeThird", "SlimeThird", "SlimeSecond"};
    for (int i = 0; i < 4; ++i) {
        p.SpawnerCells.emplace_back(i);
        p.SpawnerCells.back().Mob = MobReference(spawners[i]);
    }
    for (int i = 0; i < 6; ++i) p.MobCells.emplace_back(i);
    p.FightCells.emplace_back(0);
    p.FightCells.back().Mob = MobReference("SlimeThird");
    p.CanUnlockedMobsCells = 6;
    p.CanUnlockedSpawnerCells = 4;
    p.CanUnlockedFightingCells = 1;

    // The rates are kept in the record, not worked out when it loads.
    MobsDatabase::SetInstance(
        MobsDatabase::LoadFromFile((std::filesystem::path(BLOCKMERGE_SOURCE_DIR) / "data" / "mobs.json").string()));
    p.Income.coinsPerSecond = SpawnerIncome::IncomeFromSpawners(p);
    if (const MobSO* fighter = MobsDatabase::Instance()->GetMobByID("SlimeThird"))
        p.DungeonProgress.damagePerSecond = fighter->mobDamage / fighter->mobAttackDelay;
    MobsDatabase::SetInstance(nullptr);

    p.OfflineEarning.maxCoinsAmount = p.Income.coinsPerSecond * 10 * 3600;
    p.OfflineEarning.lastGameExit = lastExit;
    return user;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || !LocalDateTime::Parse(argv[2])) {
        std::fprintf(stderr, "usage: returning_player DIR \"YYYY-MM-DD HH:MM:SS\"\n");
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[1]);
        SqlitePreferenceStore prefs(argv[1]);
        const User user = ReturningPlayer(argv[2]);
        prefs.SetString("USER", UserJson::Write(user));
        prefs.Flush();
        std::printf("%s: %.2f coins a second, %.2f damage a second, offline cap %.0f coins, left at %s\n", argv[1],
                    user.userProgress.Income.coinsPerSecond, user.userProgress.DungeonProgress.damagePerSecond,
                    user.userProgress.OfflineEarning.maxCoinsAmount, argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "returning_player: %s\n", e.what());
        return 1;
    }
    return 0;
}
