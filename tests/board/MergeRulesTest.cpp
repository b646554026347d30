/*
 * Exercises what happens when a mob is dropped on another cell: which equal pairs merge, what a
 * merge or a sale changes, and when the record reaches the store. Each test builds a player with
 * BoardPlayer, passes it to Start and then acts through CheckInteractions, a drag or the spawn
 * button, so the player has to be set up fully before Start. Results are read from the live
 * record, the cells' views, the sounds played and the stored text. Two table-driven suites cover
 * the chapter gate and the saving of drops, and one test rebuilds the whole game for each ordered
 * pair of cells.
 */
#include "board/BoardFixture.h"
#include "board/MobSO.h"
#include "board/SpawnerCellsController.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "ui/ChapterPopupDialogController.h"
#include "ui/MainUIController.h"

namespace {
// One row of the chapter gate. Exactly one of result and popupFor is filled in: a non-empty result
// sends the test down its merged branch, an empty one down the refused branch, which needs
// popupFor.
struct GateCase {
    const char* name;
    const char* spawnKind; // the record's CurrentMob
    const char* bossKind;  // the dungeon's opponent
    const char* pair;      // the two equal mobs dropped on each other
    const char* result;    // the merge result, or "" when the merge is refused
    const char* popupFor;  // the kind the chapter pop-up shows when refused
};

// ctest lists the case by its name rather than its bytes.
void PrintTo(const GateCase& c, std::ostream* out)
{
    *out << c.name;
}

// SlimeLast on SlimeLast would make ZombieFirst, the first kind of the next family. With a spawn
// kind of SlimeFirst and a SlimeThird boss that is refused; a ZombieFirst boss or a ZombieSecond
// spawn kind lets it through. A SkeletonFirst boss does not, since being past the Zombie family is
// not being in it. The first and last rows merge inside the Slime family, where no new chapter is
// entered.
const GateCase kGateCases[] = {
    {"SameFamilyAlwaysMerges", "SlimeFirst", "SlimeFirst", "SlimeFirst", "SlimeSecond", ""},
    {"NextChapterNotReached", "SlimeFirst", "SlimeThird", "SlimeLast", "", "ZombieFirst"},
    {"BossAlreadyInNextChapter", "SlimeFirst", "ZombieFirst", "SlimeLast", "ZombieFirst", ""},
    {"SpawnKindAlreadyInNextChapter", "ZombieSecond", "SlimeLast", "SlimeLast", "ZombieFirst", ""},
    {"BossTwoChaptersAheadDoesNotOpenTheOneBetween", "SlimeFirst", "SkeletonFirst", "SlimeLast", "", "ZombieFirst"},
    {"UnknownSpawnKindStillFollowsTheBoss", "NoSuchMob", "SlimeFirst", "SlimeFirst", "SlimeSecond", ""},
};

class MergeGateTest : public BoardTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(MergeGateTest, MergesOnlyIntoChaptersTheGameHasReached)
{
    const GateCase c = GetParam();
    User player = BoardPlayer({c.pair, c.pair});
    player.userProgress.CurrentMob = MobReference(c.spawnKind);
    player.userProgress.DungeonProgress.Mob = MobReference(c.bossKind);
    // A fatal assertion inside Start returns only from Start, so this wrapper is what stops the
    // test before it touches a board that was not built.
    ASSERT_NO_FATAL_FAILURE(Start(std::move(player)));
    CellController& source = Cell("mob:0");
    CellController& target = Cell("mob:1");
    // Both views are remembered before the drop. The two mobs have the same id, so after a refusal
    // only these pointers can show that they changed places.
    MobController* sourceView = source.Mob();
    MobController* targetView = target.Mob();
    auto& popup = *parts.ui->chapterPopupDialogController;
    // Forgets the sounds played while the game started, so the counts below belong to the drop
    // alone.
    game->audio().played.clear();

    source.CheckInteractions(&target);

    // Tests the first character: an empty string holds only its terminator, which is false.
    if (*c.result) {
        EXPECT_EQ(source.RecordMobId(), "");
        EXPECT_EQ(target.RecordMobId(), c.result);
        EXPECT_EQ(ViewOf(target), std::string("mob/") + c.result);
        EXPECT_FALSE(popup.isEnabled);
        EXPECT_EQ(Played(SoundType::merge), 1);
        // The counts alone would not catch the two sounds being swapped, so the whole sequence of
        // clip ids is compared.
        std::vector<std::string> order;
        for (const auto& clip : game->audio().played) order.push_back(clip.id);
        EXPECT_EQ(order, (std::vector<std::string>{"sound/spawn", "sound/merge"})) << "the new mob, then the merge";
        return;
    }
    // Refused: the pop-up names the kind the merge would have made and the player's own chapter, and the
    // two equal mobs change places.
    EXPECT_TRUE(popup.isEnabled);
    EXPECT_EQ(popup.mobImage->sprite, std::string("mob/") + c.popupFor);
    // The pointer is used without a check, so a refused row must name a spawn kind the catalogue
    // knows. The NoSuchMob row merges and has already returned above.
    const MobSO* current = catalogue->GetMobByID(c.spawnKind);
    const std::string family(EnumExtensions::GetName(current->MobType));
    EXPECT_EQ(popup.description->text, popup.defaultText + family);
    EXPECT_EQ(Played(SoundType::failure), 1);
    EXPECT_EQ(Played(SoundType::merge), 0);
    EXPECT_EQ(Played(SoundType::move), 1);
    // The record looks untouched because equal ids were exchanged; the two view checks after these
    // are the ones that prove the swap.
    EXPECT_EQ(source.RecordMobId(), c.pair);
    EXPECT_EQ(target.RecordMobId(), c.pair);
    EXPECT_EQ(source.Mob(), targetView);
    EXPECT_EQ(target.Mob(), sourceView);
    EXPECT_EQ(progress().Leaderboard.mergedMobs, 0);
}

INSTANTIATE_TEST_SUITE_P(Gate, MergeGateTest, ::testing::ValuesIn(kGateCases),
                         [](const ::testing::TestParamInfo<GateCase>& info) { return info.param.name; });

using MergeTest = BoardTest;

TEST_F(MergeTest, TwoOfTheLastKindStayAsTheyAre)
{
    // StrayLast is the final kind of the catalogue, so there is no next kind for the pair to
    // become.
    ASSERT_NO_FATAL_FAILURE(Start(BoardPlayer({"StrayLast", "StrayLast"})));
    // Comparing the whole written record catches a change to any saved field, counters included,
    // and not just to the two cells.
    const std::string before = UserJson::Write(user());
    MobController* sourceView = Cell("mob:0").Mob();
    game->audio().played.clear();

    g().Drag(Cell("mob:0").gameObject(), Cell("mob:1").gameObject());

    EXPECT_EQ(UserJson::Write(user()), before);
    EXPECT_EQ(Cell("mob:0").Mob(), sourceView);
    EXPECT_EQ(sourceView->transform().localPosition, Vec3::Zero()) << "the drag's end puts it back";
    EXPECT_TRUE(game->audio().played.empty());
    // The search for a next kind runs off the end of the catalogue and is reported as a single
    // warning, not as a failure of the drop.
    EXPECT_EQ(g().log().Count(LogLevel::Warning, "Error:  "), 1);
}

TEST_F(MergeTest, MergeResultGrantsHalfItsExperienceAndALevelRaisesTheLimits)
{
    User player = BoardPlayer({"SlimeSecond", "SlimeSecond"});
    // Set just below level 3: adding about 5.5 to 295 gives about 300.5, which crosses the
    // threshold, so this one merge must raise the level once.
    player.userProgress.Level.userExperience = 295; // level 2; SlimeThird gives 11 / 2
    player.userProgress.Level.userLevel = 2;
    ASSERT_NO_FATAL_FAILURE(Start(std::move(player)));
    int levelUps = 0;
    auto listening = GameManager::onLevelUp.Subscribe([&levelUps] { ++levelUps; });

    Cell("mob:0").CheckInteractions(&Cell("mob:1"));

    EXPECT_DOUBLE_EQ(progress().Level.userExperience, 295 + catalogue->GetMobByID("SlimeThird")->MobExperience / 2);
    EXPECT_EQ(progress().Level.userLevel, 3);
    EXPECT_EQ(levelUps, 1);
    const OpenProgressByLevel& row = *UserProgressDatabase::Instance()->GetProgressByLevel(3);
    EXPECT_EQ(progress().CanUnlockedMobsCells, row.mobCells);
    EXPECT_EQ(progress().CanUnlockedSpawnerCells, row.spawnerCells);
    EXPECT_EQ(progress().CanUnlockedFightingCells, row.fightCells);
    // Reads the store back rather than the live record, to show that the raised limit and the
    // merged mob were both saved and not merely changed in memory.
    const User saved = UserJson::Read(Stored());
    EXPECT_EQ(saved.userProgress.CanUnlockedMobsCells, row.mobCells);
    EXPECT_EQ(saved.userProgress.MobCells[1].Mob._id, "SlimeThird");
}

TEST_F(MergeTest, SaleOfAKindCosting1000PaysTheWidenedSingleDivisor)
{
    // The price is changed on a copy, and before Start, so the other holders of the catalogue keep
    // their price while this game sells at 1000.
    catalogue = catalogue->Copy();
    catalogue->MobSO[0].MobCost = 1000;
    ASSERT_NO_FATAL_FAILURE(Start(BoardPlayer({"SlimeFirst"}, {}, 0)));
    const std::string stored = Stored();

    g().Drag(Cell("mob:0").gameObject(), Cell("sell").gameObject());

    // The divisor is 1.85 held as a float and widened to double, about 1.8500000238. 1000 divided
    // by that gives 540.54053357, while the double 1.85 gives 540.54054054. The comparison is
    // exact because the difference only starts at the sixth decimal; the next check rules out the
    // double divisor explicitly.
    EXPECT_EQ(user().currency.Coins.Value(), 540.5405335743294);
    EXPECT_NE(user().currency.Coins.Value(), 1000 / 1.85);
    EXPECT_TRUE(Cell("mob:0").IsFree());
    EXPECT_EQ(progress().MobCells[0].Mob._id, "");
    EXPECT_NE(Stored(), stored);
    EXPECT_TRUE(SavedNow(Stored())) << "the drop's save carries the sale";
}
} // namespace

// A drop is one action of the player's: whatever it changed (the merge counter too) is in the store when
// it ends, so a crash right after loses none of it.
struct DropSaveCase {
    const char* name;
    // Mob ids by cell index, with an empty string for a free cell; the list's length is also the
    // number of cells built.
    std::vector<std::string> board;
    std::vector<std::string> spawners;
    const char* from;
    const char* to;
};
class DropSaveTest : public BoardTest, public ::testing::WithParamInterface<DropSaveCase> {};

TEST_P(DropSaveTest, TheStoreHoldsTheRecordAsTheDropLeftIt)
{
    const DropSaveCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start(BoardPlayer(c.board, c.spawners)));
    // Taken after Start, so a write made while the game was loading cannot pass for the drop's
    // own.
    const std::string before = Stored();
    Drag(c.from, c.to);
    g().Step();
    // Both checks are needed: the first shows that the drop changed the stored text, the second
    // that the text matches the record as it is now and is not a save from halfway through.
    EXPECT_NE(Stored(), before);
    EXPECT_TRUE(SavedNow(Stored()));
}

// The rows take the different outcomes of a drop: a merge, a move to a free spawner cell, a move
// to a free board cell, and a swap of two unequal mobs.
INSTANTIATE_TEST_SUITE_P(Drops, DropSaveTest,
                         ::testing::Values(DropSaveCase{"Merge", {"SlimeFirst", "SlimeFirst"}, {}, "mob:0", "mob:1"},
                                           DropSaveCase{"MoveOntoASpawner", {"SlimeFirst"}, {""}, "mob:0", "spawner:0"},
                                           DropSaveCase{"Move", {"SlimeFirst", ""}, {}, "mob:0", "mob:1"},
                                           DropSaveCase{"Swap", {"SlimeFirst", "ZombieFirst"}, {}, "mob:0", "mob:1"}),
                         [](const ::testing::TestParamInfo<DropSaveCase>& info) { return info.param.name; });

// Two equal mobs merge whichever of them is dragged onto the other, between the first, a middle and the
// last cell of a full board, its spawners and the strip.
TEST_F(MergeTest, EqualMobsMergeWhicheverIsDragged)
{
    constexpr int kBoard = 12, kSpawners = 6; // the level table's largest
    // First, middle and last indexes for the board of 12 and the 6 spawners, and the two ends of
    // the strip of 4. Taking each ordered pair of different names gives 8 * 7 = 56 drags, so both
    // directions of a pair are tried.
    const std::vector<std::string> names = {"mob:0",     "mob:5",     "mob:11",       "spawner:0",
                                            "spawner:5", "spawner:2", "transition:0", "transition:3"};
    // Collects the pairs that fail instead of stopping at the first, so a failure reports how many
    // directions are broken.
    std::vector<std::string> oneWay;
    for (const std::string& a : names)
        for (const std::string& b : names) {
            if (a == b) continue;
            // Each pair starts from a new game. The old one is destroyed before the statics are
            // reset, and the level table is installed again before the next Start.
            game.reset();
            ResetStatics();
            game = std::make_unique<TestGame>();
            UserProgressDatabase::SetInstance(
                UserProgressDatabase::LoadFromFile((TestAssets() / "user_progress.json").string()));
            // Filling the other cells with ZombieFirst leaves the two SlimeFirst as the only pair
            // of their kind and leaves no free cell to move to.
            std::vector<std::string> board(kBoard, "ZombieFirst"), spawners(kSpawners, "ZombieFirst");
            std::vector<std::string> strip(4, "ZombieFirst");
            for (const std::string& name : {a, b}) {
                // Takes the number after the colon, so "mob:11" gives 11, and the prefix selects
                // the list. The conditional yields the vector itself and not a copy, so the
                // assignment changes the list that is used below.
                const auto index = static_cast<size_t>(std::stoi(name.substr(name.find(':') + 1)));
                (name.starts_with("mob")       ? board
                 : name.starts_with("spawner") ? spawners
                                               : strip)[index] = "SlimeFirst";
            }
            User player = BoardPlayer(board, spawners);
            for (size_t i = 0; i < strip.size(); ++i)
                player.userProgress.TransitionCells[i].Mob = MobReference(strip[i]);
            // Raises the player's limits to match the number of cells, so that the full board is
            // one the record allows.
            player.userProgress.CanUnlockedMobsCells = kBoard;
            player.userProgress.CanUnlockedSpawnerCells = kSpawners;
            ASSERT_NO_FATAL_FAILURE(Start(std::move(player)));
            g().StepSeconds(3); // the spawners' mobs walk in, the strip arrives
            Drag(a, b);
            // Start gives a counter of zero, so anything but 1 means that this drag did not merge.
            if (progress().Leaderboard.mergedMobs != 1) oneWay.push_back(a + " -> " + b);
        }
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(oneWay.empty()) << oneWay.size() << " drags ignored, the first " << oneWay.front();
}

// One drop or one spawn press is one write of the record: a merge on spawner cells changes the cells,
// the counters, the new mob and the coin rate, and every one of them is in that write.
TEST_F(BoardTest, OneActionWritesTheRecordOnce)
{
    // The two free board cells leave room for the spawn in the second half of the test.
    ASSERT_NO_FATAL_FAILURE(Start(BoardPlayer({"", ""}, {"SlimeFirst", "SlimeFirst"})));
    g().StepSeconds(3); // the spawners' mobs walk in
    // Start may already have written the record, so only the growth of the counter over each
    // action is compared.
    const int before = g().prefs().Writes(RuntimeDB::kUserKey);
    Drag("spawner:0", "spawner:1");
    ASSERT_EQ(progress().Leaderboard.mergedMobs, 1);
    EXPECT_EQ(g().prefs().Writes(RuntimeDB::kUserKey) - before, 1);
    EXPECT_TRUE(SavedNow(Stored())) << "the write carries the whole merge";

    // A new baseline, so the merge's write is not counted again for the spawn.
    const int beforeSpawn = g().prefs().Writes(RuntimeDB::kUserKey);
    g().Click("SpawnButton");
    ASSERT_EQ(progress().Leaderboard.spawnedMobs, 1);
    EXPECT_EQ(g().prefs().Writes(RuntimeDB::kUserKey) - beforeSpawn, 1);
    EXPECT_TRUE(SavedNow(Stored()));
}
