/*
 * Plays a whole session per case, dragging one of two equal mobs onto the other, for ten cell
 * pairs, both directions and two frame lengths. Each case builds a player record, writes it as
 * JSON into an in-memory preference store and hands that store to PlaySession. The session has to
 * be started, and given time to settle and change rooms, before the drag. The result is read from
 * the global RuntimeDB record, not from the one the test built.
 */
#include "app/simulation/PlaySession.h"
#include "core/LocalDateTime.h"
#include "core/RuntimeDB.h"
#include "core/UserJson.h"
#include "core/records/User.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "support/TempFolder.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Two cells a room shows together, by their runner names.
struct PairCase {
    const char* name;
    // "Main" means no room change; any other value is appended to "RoomButton:" and clicked
    // through the room menu.
    const char* room; // the room button that shows both
    const char* a;
    const char* b;
};

// The two cells of a row must differ, because each gets its own copy of the equal mob.
const PairCase kPairs[] = {
    {"BoardBoard", "Main", "mob:0", "mob:3"},
    {"BoardSpawner", "Main", "mob:1", "spawner:1"},
    {"BoardStrip", "Main", "mob:2", "transition:0"},
    {"SpawnerSpawner", "Main", "spawner:0", "spawner:2"},
    {"SpawnerStrip", "Main", "spawner:1", "transition:1"},
    {"StripStrip", "Main", "transition:0", "transition:2"},
    {"MiningMining", "Mining", "mining:0", "mining:1"},
    {"MiningStrip", "Mining", "mining:1", "transition:3"},
    {"FightingFighting", "Dungeon", "fighting:0", "fighting:1"},
    {"FightingStrip", "Dungeon", "fighting:1", "transition:2"},
};

struct DragCase {
    PairCase pair;
    bool reversed;
    double frame;
};

std::vector<DragCase> AllDrags()
{
    // Ten pairs, two directions and two frame lengths give 40 cases.
    std::vector<DragCase> cases;
    for (const PairCase& pair : kPairs)
        for (bool reversed : {false, true})
            for (double frame : {0.1, 1.0 / 60}) cases.push_back({pair, reversed, frame});
    return cases;
}

std::string CaseName(const DragCase& drag)
{
    // The 0.05 threshold splits 0.1 from 1/60 (about 0.017), as in "BoardSpawnerBackCoarseFrames".
    // Case names must be unique, so a third frame length would need its own suffix.
    return std::string(drag.pair.name) + (drag.reversed ? "Back" : "Forth") +
           (drag.frame > 0.05 ? "CoarseFrames" : "PhoneFrames");
}

// ctest lists the case by its name rather than its bytes.
void PrintTo(const DragCase& drag, std::ostream* out)
{
    *out << CaseName(drag);
}

// Two kEqual merge into kMerged. kOther is the filler, so a drop on a wrong filled cell cannot
// pass for the expected merge.
constexpr const char* kEqual = "SlimeFirst";
constexpr const char* kMerged = "SlimeSecond";
constexpr const char* kOther = "ZombieFirst";

// Points into the record itself, so writes through the result change the player, and adding cells
// to that group can invalidate it. A name with none of the four tested prefixes is looked up among
// the fighting cells. The result is null if no cell has the index, and callers dereference it
// directly.
MobReference* CellOf(UserProgress& p, const std::string& name)
{
    const int index = std::stoi(name.substr(name.find(':') + 1));
    // The return type is spelled out because a cell pointer and nullptr would otherwise deduce to
    // different types.
    auto find = [index](auto& cells) -> MobReference* {
        for (auto& cell : cells)
            if (cell.index == index) return &cell.Mob;
        return nullptr;
    };
    if (name.starts_with("mob:")) return find(p.MobCells);
    if (name.starts_with("spawner:")) return find(p.SpawnerCells);
    if (name.starts_with("transition:")) return find(p.TransitionCells);
    if (name.starts_with("mining:")) return find(p.MiningCells);
    return find(p.FightCells);
}

// A player well into the game: every room open, a crowded board and spawners of another kind, two equal
// mobs on the pair's cells.
User Crowded(const PairCase& pair)
{
    User user;
    auto& p = user.userProgress;
    p.TutorialProgress.mainTutorialComplete = p.TutorialProgress.newTutorialComplete = true;
    p.Level.userLevel = 10;
    p.Level.userExperience = 1000;
    user.currency.Coins._value = 1000;
    p.CanUnlockedMobsCells = 8;
    p.CanUnlockedSpawnerCells = 4;
    p.CanUnlockedFightingCells = 2;
    for (int i = 0; i < 8; ++i) p.MobCells.emplace_back(i);
    for (int i = 0; i < 4; ++i) p.SpawnerCells.emplace_back(i);
    for (int i = 0; i < 2; ++i) {
        p.FightCells.emplace_back(i);
        p.MiningCells.emplace_back(i);
    }
    // The filler goes in before the pair, or it would overwrite the equal mobs. For BoardBoard,
    // cells 0 and 3 end up with kEqual and the other six with kOther.
    for (auto& cell : p.MobCells) cell.Mob = MobReference(kOther);
    for (auto& cell : p.SpawnerCells) cell.Mob = MobReference(kOther);
    *CellOf(p, pair.a) = MobReference(kEqual);
    *CellOf(p, pair.b) = MobReference(kEqual);
    return user;
}
} // namespace

class MergeBothWaysTest : public ::testing::TestWithParam<DragCase> {};

// The runner's drag goes through the real scene's pointer, hit areas and drop rule: whichever of two
// equal mobs is dragged onto the other, they merge on the cell dropped on.
TEST_P(MergeBothWaysTest, EqualMobsMergeWhicheverIsDragged)
{
    const DragCase& drag = GetParam();
    const std::string from = drag.reversed ? drag.pair.b : drag.pair.a;
    const std::string to = drag.reversed ? drag.pair.a : drag.pair.b;
    // The folder and the store are declared before the session, so they outlive it; the options
    // hold only a pointer to the store.
    TempFolder folder;
    MemoryPreferenceStore prefs;
    prefs.SetString("PrivacyPolicy", "TRUE");
    prefs.SetString(RuntimeDB::kUserKey, UserJson::Write(Crowded(drag.pair)));
    PlaySession::Options options;
    options.dataFolder = folder.Path();
    options.assets = TestAssets();
    options.prefs = &prefs;
    options.clockStart = *LocalDateTime::Parse("2025-12-18 08:00:00");
    options.frameSeconds = drag.frame;
    EngineLog::SetEchoToStderr(false);
    PlaySession game(options);
    ASSERT_TRUE(game.Start());
    game.Wait(2); // the spawners' mobs walk in
    // Converted to std::string because comparing two char pointers would compare addresses.
    if (std::string(drag.pair.room) != "Main") {
        ASSERT_TRUE(game.Click("RoomMenuButton")) << game.Refusal();
        game.Wait(0.6); // the menu slides in
        ASSERT_TRUE(game.Click(std::string("RoomButton:") + drag.pair.room)) << game.Refusal();
        game.Wait(2);
    }

    ASSERT_TRUE(game.Drag(from, to)) << game.Refusal();
    game.Wait(0.5);
    EngineLog::SetEchoToStderr(true);

    UserProgress& p = RuntimeDB::localUser->userProgress;
    EXPECT_EQ(CellOf(p, to)->_id, kMerged) << from << " -> " << to;
    EXPECT_EQ(CellOf(p, from)->_id, "") << from << " -> " << to;
    // Exactly one merge is counted, so the drag did not set off a second one.
    EXPECT_EQ(p.Leaderboard.mergedMobs, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryPairOfCellKinds, MergeBothWaysTest, ::testing::ValuesIn(AllDrags()),
                         [](const ::testing::TestParamInfo<DragCase>& info) { return CaseName(info.param); });
