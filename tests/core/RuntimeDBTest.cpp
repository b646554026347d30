/*
 * Drives the local player record through loading, repair, saving and pausing in a test game whose
 * stored text is prepared by the test. A load test writes a finished player as JSON, damages the
 * tree and stores it under the user key; LoadLocalUser then installs a record in the static
 * localUser or leaves it null, and the test compares the record, the side copies and the log. A
 * holder test sets localUser and savingAllowed by hand, then saves or pauses and looks at the
 * stored text and the cloud callback. Loops over cases share one game, so they clear the keys or
 * flags their checks depend on before the next load.
 */
#include "core/RuntimeDB.h"

#include "core/RecordBounds.h"
#include "core/RuntimeDBFixture.h"
#include "core/UserJson.h"
#include "platform/Engine.h"
#include "platform/JsonValue.h"
#include "platform/headless/HeadlessBackend.h"

#include <functional>
#include <stdexcept>

namespace {

// A player who has finished both tutorials, so that the repair pass keeps the record.
User CompletedUser()
{
    // The values differ from the fresh ones, so a test can tell a kept record from a replaced one:
    // 5000 coins against 300, Alex against Guest. Other tests rely on these numbers and names, so
    // a change here has to be carried through them.
    User user;
    user.userName = "Alex";
    user.currency.Coins._value = 5000;
    // Both flags are needed. With either one false the load drops the record for a fresh one, and
    // the tests about smaller repairs would then see Guest instead of Alex.
    user.userProgress.TutorialProgress.mainTutorialComplete = true;
    user.userProgress.TutorialProgress.newTutorialComplete = true;
    user.userProgress.CurrentMob = MobReference("ZombieThird");
    user.userProgress.TransitionCells[2].Mob = MobReference("SlimeFifth");
    return user;
}

// Writes the finished player, parses that text into a tree, lets the edit change the tree and
// dumps it again. Working on the tree reaches shapes that a User cannot hold, such as a null name,
// a missing member or a number where a flag belongs, while the rest of the record stays as the
// game writes it.
std::string CompletedTextWith(const std::function<void(JsonValue&)>& edit)
{
    JsonValue root = JsonValue::parse(UserJson::Write(CompletedUser()));
    edit(root);
    return root.dump();
}

// Returns a reference into the caller's tree, so an assignment or erase through it ends up in the
// text that is dumped. Taking the result by value would edit a copy.
JsonValue& Progress(JsonValue& root)
{
    return root["userProgress"];
}

// The comparison with a default User covers the whole record, but both sides would move together
// if a default changed. The literal amounts and the name pin the starting values themselves.
void ExpectFresh(const User& user)
{
    EXPECT_EQ(user, User{});
    EXPECT_EQ(user.currency.Coins._value, 300);
    EXPECT_EQ(user.currency.Gems._value, 1);
    EXPECT_EQ(user.userName, "Guest");
}

// The size is asserted before the loop because the loop indexes four entries. Beyond having four
// cells, the repair must number them 0 to 3 in order.
void ExpectFreshTransitionCells(const User& user)
{
    EXPECT_EQ(user.userProgress.TransitionCells, UserProgress::FreshTransitionCells());
    ASSERT_EQ(user.userProgress.TransitionCells.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(user.userProgress.TransitionCells[i].index, i);
}

// One row of the load table: the text put under the user key, and a check that runs on the record
// installed from it. The label is shown when a check in that row fails.
struct LoadCase {
    const char* what;
    std::string stored;
    std::function<void(const User&)> expect;
};

using RuntimeDBLoad = RuntimeDBFixture;

// Stored texts and the record the local load installs for each: the repair pass and the buff reset.
TEST_F(RuntimeDBLoad, RepairsWhatTheStoredTextLeftWithoutAValue)
{
    // Rows often come in pairs, because a member that is present but null and a member that is
    // absent can take different paths. The name shows it: null becomes Test, while an absent name
    // leaves the Guest that a fresh record starts with.
    const LoadCase cases[] = {
        {"a completed record loads as it was saved", UserJson::Write(CompletedUser()),
         [](const User& u) { EXPECT_EQ(u, CompletedUser()); }},
        {"main tutorial done, new tutorial not: a fresh record",
         CompletedTextWith([](JsonValue& j) { Progress(j)["TutorialProgress"]["newTutorialComplete"] = false; }),
         ExpectFresh},
        {"new tutorial done, main tutorial not: a fresh record",
         CompletedTextWith([](JsonValue& j) { Progress(j)["TutorialProgress"]["mainTutorialComplete"] = false; }),
         ExpectFresh},
        {"no tutorial progress value: a fresh record",
         CompletedTextWith([](JsonValue& j) { Progress(j)["TutorialProgress"] = nullptr; }), ExpectFresh},
        {"no progress value: a fresh record", CompletedTextWith([](JsonValue& j) { j["userProgress"] = nullptr; }),
         ExpectFresh},
        {"no progress at all: a fresh record", CompletedTextWith([](JsonValue& j) { j.erase("userProgress"); }),
         ExpectFresh},
        {"a name without a value becomes Test", CompletedTextWith([](JsonValue& j) { j["userName"] = nullptr; }),
         [](const User& u) {
             // Test is the repair's own replacement, distinct from the fresh Guest. The 5000 coins
             // show that the record was mended and not swapped for a fresh one.
             EXPECT_EQ(u.userName, "Test");
             EXPECT_EQ(u.currency.Coins._value, 5000);
         }},
        {"a missing name keeps the fresh Guest", CompletedTextWith([](JsonValue& j) { j.erase("userName"); }),
         [](const User& u) { EXPECT_EQ(u.userName, "Guest"); }},
        {"an auth code without a value becomes empty", CompletedTextWith([](JsonValue& j) { j["authCode"] = nullptr; }),
         [](const User& u) { EXPECT_EQ(u.authCode, ""); }},
        {"no transition cells: four empty ones",
         CompletedTextWith([](JsonValue& j) { Progress(j).erase("TransitionCells"); }), ExpectFreshTransitionCells},
        {"an empty list of transition cells: four empty ones",
         CompletedTextWith([](JsonValue& j) { Progress(j)["TransitionCells"] = JsonValue::array(); }),
         ExpectFreshTransitionCells},
        {"transition cells without a value: four empty ones",
         CompletedTextWith([](JsonValue& j) { Progress(j)["TransitionCells"] = nullptr; }), ExpectFreshTransitionCells},
        {"two transition cells stay two", CompletedTextWith([](JsonValue& j) {
             // Index 2 is erased twice because the list closes up after the first erase: four
             // cells become 0, 1, 3, and the old fourth cell now sits at index 2. Erasing 2 and
             // then 3 would reach past the end.
             Progress(j)["TransitionCells"].erase(2);
             Progress(j)["TransitionCells"].erase(2);
         }),
         [](const User& u) { EXPECT_EQ(u.userProgress.TransitionCells.size(), 2u); }},
        {"no current mob: SlimeFirst", CompletedTextWith([](JsonValue& j) { Progress(j).erase("CurrentMob"); }),
         [](const User& u) { EXPECT_EQ(u.userProgress.CurrentMob._id, "SlimeFirst"); }},
        {"a current mob without a value: SlimeFirst",
         CompletedTextWith([](JsonValue& j) { Progress(j)["CurrentMob"] = nullptr; }),
         [](const User& u) { EXPECT_EQ(u.userProgress.CurrentMob._id, "SlimeFirst"); }},
        {"sub-records without a value start fresh", CompletedTextWith([](JsonValue& j) {
             // Six sub-records are nulled in one text, so the load has to get past each of them
             // and cannot stop at the first.
             j["currency"] = nullptr;
             j["Settings"] = nullptr;
             j["inventory"] = nullptr;
             Progress(j)["Level"] = nullptr;
             // The stored text spells this key differently from the C++ member Achievements. The
             // damage must use the spelling of the text, or it would add an unknown key and leave
             // the real list as it was.
             Progress(j)["Achivements"] = nullptr;
             Progress(j)["MobCells"] = nullptr;
         }),
         [](const User& u) {
             EXPECT_EQ(u.currency, Currency{});
             EXPECT_EQ(u.Settings, Settings{});
             EXPECT_TRUE(u.inventory.potions.empty());
             EXPECT_EQ(u.userProgress.Level, UserLevel{});
             EXPECT_EQ(u.userProgress.Achievements, Achievements{});
             EXPECT_TRUE(u.userProgress.MobCells.empty());
             // The name is the witness that only the nulled parts went back to their defaults.
             EXPECT_EQ(u.userName, "Alex");
         }},
        {"potions without a value: none held",
         CompletedTextWith([](JsonValue& j) { j["inventory"]["potions"] = nullptr; }),
         [](const User& u) { EXPECT_TRUE(u.inventory.potions.empty()); }},
        {"upgrades the repair pass does not cover start fresh instead of failing", CompletedTextWith([](JsonValue& j) {
             Progress(j)["Upgrades"] = nullptr;
             Progress(j)["OwnedMobsInfo"] = nullptr;
         }),
         [](const User& u) {
             // The count is checked apart from the equality, since a default list that changed its
             // length would still equal itself.
             EXPECT_EQ(u.userProgress.Upgrades.Upgrades.size(), 61u);
             EXPECT_EQ(u.userProgress.Upgrades, UserUpgrades{});
             EXPECT_EQ(u.userName, "Alex");
         }},
        {"an older version text is kept",
         CompletedTextWith([](JsonValue& j) { j["VersionConfig"]["version"] = "1.0.12"; }),
         [](const User& u) { EXPECT_EQ(u.VersionConfig.version, "1.0.12"); }},
        {"boosts end with the run, their lengths stay", CompletedTextWith([](JsonValue& j) {
             auto& buffs = Progress(j)["UserBuffs"];
             // The stored keys say Multiplayer where the C++ members say Multiplier, so the edit
             // has to follow the text's names to have an effect.
             buffs["earningMultiplayer"] = 2;
             buffs["miningSpeedMultiplayer"] = 2;
             buffs["damageSpeedMultiplayer"] = 2;
             buffs["earningMultiplayerDuration"] = 90;
         }),
         [](const User& u) {
             // Starts from default buffs and changes just the length, so the equality demands two
             // things at once: the three multipliers stored as 2 are back at their defaults, and
             // the stored 90 is still there.
             UserBuffs expected;
             expected.earningMultiplierDuration = 90;
             EXPECT_EQ(u.userProgress.UserBuffs, expected);
         }},
    };
    // One holder serves the whole table. Creating another per row would make a duplicate, which is
    // destroyed as RegistersOnceAndADuplicateLeavesTheRecordAlone shows.
    RuntimeDB& holder = CreateHolder();
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The record and the loaded flag are cleared so that finding them set afterwards proves
        // this row's load did it, not the row before.
        RuntimeDB::localUser.reset();
        holder.isSaveLoaded = false;
        game.prefs().SetString(RuntimeDB::kUserKey, c.stored);

        RuntimeDB::LoadLocalUser();

        // An assertion is used because the next lines dereference the pointer. On failure it
        // leaves the test, so the remaining rows do not run.
        ASSERT_NE(RuntimeDB::localUser, nullptr);
        c.expect(*RuntimeDB::localUser);
        EXPECT_TRUE(RuntimeDB::localUser->userProgress.Achievements.UnlockedAchievementsIds().empty());
        EXPECT_TRUE(holder.isSaveLoaded);
        // Saving is not yet allowed during start-up: the stored text is untouched.
        EXPECT_EQ(Stored(), c.stored);
        // Missing and null members count as readable, even where the whole record was replaced by
        // a fresh one. The copy for unreadable text must therefore not appear in this table.
        EXPECT_FALSE(game.prefs().HasKey(RuntimeDB::kUnreadableKey));
    }
}

TEST_F(RuntimeDBLoad, KeepsUnreadableTextAndTreatsItAsNoRecordSoTheCloudIsTried)
{
    RuntimeDB& holder = CreateHolder();
    // The text stops inside a string value, so it is not complete JSON and no part of it can be
    // used, not even the name that has begun.
    game.prefs().SetString(RuntimeDB::kUserKey, "{\"userName\":\"Al");
    RuntimeDB::LoadLocalUser();
    // A null record together with an unset loaded flag is how a failed local load looks to its
    // caller. Installing a fresh record here would make it look as if a local save had been found.
    EXPECT_EQ(RuntimeDB::localUser, nullptr);
    EXPECT_FALSE(holder.isSaveLoaded);
    EXPECT_EQ(Stored(RuntimeDB::kUnreadableKey), "{\"userName\":\"Al");
    EXPECT_EQ(game.log().Count(LogLevel::Warning, "cannot be read"), 1);

    // The same text seen again (no save happened in between) is not copied twice.
    RuntimeDB::LoadLocalUser();
    // A second copy would have pushed the first one to the key ending in .1, so the absence of
    // that key shows that the equal text was recognised.
    EXPECT_FALSE(game.prefs().HasKey(std::string(RuntimeDB::kUnreadableKey) + ".1"));

    // A different unreadable text: the newest is under the plain key, older ones numbered in order.
    game.prefs().SetString(RuntimeDB::kUserKey, "[\"not a record\"]");
    // This text and the null below are valid JSON but not objects, and they are handled like
    // broken text. After the list the cut-off text moves to .1; after the null the list moves to
    // .2 and the null takes the plain key. A higher number therefore means a newer copy, apart
    // from the plain key, which is the newest.
    RuntimeDB::LoadLocalUser();
    game.prefs().SetString(RuntimeDB::kUserKey, "null");
    RuntimeDB::LoadLocalUser();
    EXPECT_EQ(Stored(std::string(RuntimeDB::kUnreadableKey) + ".1"), "{\"userName\":\"Al");
    EXPECT_EQ(Stored(std::string(RuntimeDB::kUnreadableKey) + ".2"), "[\"not a record\"]");
    EXPECT_EQ(Stored(RuntimeDB::kUnreadableKey), "null");

    // Once saving is allowed the fresh record takes the key; the old texts stay.
    RuntimeDB::localUser = std::make_unique<User>();
    // The failed loads left no record, so one was put in place by hand above. SaveUser needs both
    // that record and this switch.
    RuntimeDB::savingAllowed = true;
    EXPECT_TRUE(RuntimeDB::SaveUser());
    EXPECT_EQ(Stored(), UserJson::Write(User{}));
    EXPECT_EQ(Stored(std::string(RuntimeDB::kUnreadableKey) + ".1"), "{\"userName\":\"Al");
}

// Unlike a load case this carries no check of its own, because each kind of damage must end the
// same way: a fresh record, one copy and one warning.
struct SetAsideCase {
    const char* what;
    std::function<void(JsonValue&)> damage;
};

// A late-game record whose tutorial flags are damaged in any way is dropped for a fresh one, as the rule
// for unfinished tutorials says; its text is never lost and the log says so.
TEST_F(RuntimeDBLoad, ARecordDroppedByTheTutorialRuleIsKeptUnderItsOwnKeyWithAWarning)
{
    // Each row spoils the proof that the tutorials are finished and leaves the player's coins and
    // mobs in the text. A flag counts only as a real JSON true: the number 1 and the text "true"
    // are both treated as unfinished.
    const SetAsideCase cases[] = {
        {"flag misspelled",
         [](JsonValue& j) {
             auto& tutorial = Progress(j)["TutorialProgress"];
             tutorial.erase("mainTutorialComplete");
             tutorial["mainPutorialComplete"] = true;
         }},
        {"flag missing", [](JsonValue& j) { Progress(j)["TutorialProgress"].erase("newTutorialComplete"); }},
        {"flag null", [](JsonValue& j) { Progress(j)["TutorialProgress"]["newTutorialComplete"] = nullptr; }},
        {"flag as a number", [](JsonValue& j) { Progress(j)["TutorialProgress"]["mainTutorialComplete"] = 1; }},
        {"flag as a text", [](JsonValue& j) { Progress(j)["TutorialProgress"]["mainTutorialComplete"] = "true"; }},
        {"tutorial progress as a list", [](JsonValue& j) { Progress(j)["TutorialProgress"] = JsonValue::array(); }},
        {"progress misspelled",
         [](JsonValue& j) {
             // The progress is copied under the wrong name before the right one is erased. The
             // data is then still in the text, which makes the preserved copy worth having even
             // though the load cannot find it.
             j["userPrugress"] = j["userProgress"];
             j.erase("userProgress");
         }},
        {"progress null", [](JsonValue& j) { j["userProgress"] = nullptr; }},
    };
    RuntimeDB& holder = CreateHolder();
    for (const SetAsideCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The copy and the warning are checked per row, with a count of exactly one. Leftovers
        // from the row before would spoil the count or mix older copies with the new one.
        game.prefs().DeleteKey(RuntimeDB::kSetAsideKey);
        game.log().Clear();
        const std::string stored = CompletedTextWith(c.damage);
        game.prefs().SetString(RuntimeDB::kUserKey, stored);

        RuntimeDB::LoadLocalUser();

        ExpectFresh(*RuntimeDB::localUser);
        EXPECT_TRUE(holder.isSaveLoaded);
        // Compared with the whole stored text, so the copy must be what was read and not a
        // rewritten form of the fresh record.
        EXPECT_EQ(Stored(RuntimeDB::kSetAsideKey), stored);
        EXPECT_EQ(game.log().Count(LogLevel::Warning, "the whole record is set aside"), 1);
    }
}

// A tutorial interrupted at every start sets a record aside every time: the copies are bounded. The
// first ones set aside stay (a damaged late-game record is the one that matters), the newest two are the
// key itself and its last numbered copy.
TEST_F(RuntimeDBLoad, RecordsSetAsideAreKeptToABoundedNumberOfCopies)
{
    // Ten default users are loaded one after another. A default user has not finished the
    // tutorials, so each load drops its record and sets the text aside, and the number in the name
    // keeps the ten texts distinct.
    CreateHolder();
    std::vector<std::string> texts;
    for (int start = 0; start < 10; ++start) {
        User interrupted;
        interrupted.userName = "start " + std::to_string(start);
        texts.push_back(UserJson::Write(interrupted));
        game.prefs().SetString(RuntimeDB::kUserKey, texts.back());
        RuntimeDB::LoadLocalUser();
    }
    const std::string key = RuntimeDB::kSetAsideKey;
    // The expectations follow this constant. If it were 3, keys .1 and .2 would hold starts 0 and
    // 1, key .3 start 8 and the plain key start 9, while starts 2 to 7 would be gone. The last
    // numbered key is thus the one that gets overwritten once the limit is reached.
    const int bound = RuntimeDB::kSetAsideCopies;
    EXPECT_FALSE(game.prefs().HasKey(key + "." + std::to_string(bound + 1)));
    EXPECT_EQ(Stored(key), texts[9]);
    EXPECT_EQ(Stored(key + "." + std::to_string(bound)), texts[8]);
    // Copy numbers begin at 1 and the vector at 0, so key .1 belongs to texts[0]. The loop stops
    // before the last number, which was checked above as the overwritten one.
    for (int older = 1; older < bound; ++older)
        EXPECT_EQ(Stored(key + "." + std::to_string(older)), texts[static_cast<size_t>(older - 1)]) << older;
}

// Damages the upgrade list in two ways, one entry turned to null and one removed, and expects both
// back at level 0 in their fresh positions with the other levels untouched.
TEST_F(RuntimeDBLoad, AnUpgradeEntryTheRecordLostComesBackFresh)
{
    CreateHolder();
    User player = CompletedUser();
    // Level 2 marks each entry as coming from the stored text, because a restored entry has level
    // 0. Without the mark a list replaced as a whole would look the same as a mended one.
    for (Upgrade& entry : player.userProgress.Upgrades.Upgrades) entry.level = 2;
    const std::string stored = CompletedTextWith([&](JsonValue& j) {
        // The tree handed in was built from CompletedUser, so it is replaced by one built from the
        // player whose upgrades were raised. The helper then serves just to dump the result.
        j = JsonValue::parse(UserJson::Write(player));
        auto& list = Progress(j)["Upgrades"]["Upgrades"];
        for (auto& entry : list)
            if (entry["UpgradeType"] == static_cast<int>(UpgradeType::BuyNewMobCell)) entry = nullptr;
        // The erase comes after the loop, since removing an element while iterating over the list
        // would disturb the iteration. The list now has 60 entries, one of them null or more if
        // the type occurs more than once.
        list.erase(0); // and one gone altogether
    });
    game.prefs().SetString(RuntimeDB::kUserKey, stored);

    RuntimeDB::LoadLocalUser();

    const auto& upgrades = RuntimeDB::localUser->userProgress.Upgrades;
    // The loop below indexes 61 entries in this list, so a shorter one has to end the test here.
    ASSERT_EQ(upgrades.Upgrades.size(), 61u);
    const Upgrade* cells =
        upgrades.Find(UpgradeType::BuyNewMobCell, MobType::None, PotionType::None, UpgradeRoomType::Main);
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->level, 0);
    // This is the entry that was erased from the front of the list. It is looked up by its type
    // and room, so finding it does not depend on where it was put back.
    const Upgrade* first = upgrades.Find(UpgradeType::IncreaseMaxOfflineCoins, MobType::None, PotionType::None,
                                         UpgradeRoomType::Additional);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->level, 0);
    const std::vector<Upgrade> freshList = UserUpgrades::FreshUpgrades();
    for (size_t i = 0; i < 61; ++i) {
        const Upgrade& fresh = freshList[i];
        // Position matters as well as presence. If the erased first entry had been appended at the
        // end, the others would sit one place too early and the types would not match the fresh
        // order.
        EXPECT_EQ(upgrades.Upgrades[i].UpgradeType, fresh.UpgradeType) << "fresh order, entry " << i;
        // Leaves out the two kinds of entry that lost their level: the nulled type and position 0.
        // The rest must still show the 2 from the stored text.
        if (fresh.UpgradeType != UpgradeType::BuyNewMobCell && i > 0) {
            EXPECT_EQ(upgrades.Upgrades[i].level, 2);
        }
    }
}

// A row of the repair table: the damage to the text, the check on the mended record, and a
// fragment that has to appear in the log so that the warning names the member that was changed.
struct RepairCase {
    const char* what;
    std::function<void(JsonValue&)> damage;
    std::function<void(const User&)> expect;
    const char* noted; // a part of the warning
};

// Builds a list of equal copies of one entry, for lists longer than a record may hold. The single
// entry is also used for a list of one cell.
JsonValue Entries(const JsonValue& entry, size_t count)
{
    JsonValue list = JsonValue::array();
    for (size_t i = 0; i < count; ++i) list.push_back(entry);
    return list;
}

// Whatever the repair changes that the text held, the text as read is kept first; a record the game
// wrote itself is installed as it is, with no copy and no warning.
TEST_F(RuntimeDBLoad, ARecordTheRepairChangesIsKeptAsReadUnderTheRepairedKeyFirst)
{
    // A shorthand for the rows below, several of which capture it by reference. It has to be
    // declared before the table and live as long as the rows are called, so it cannot move into a
    // narrower scope.
    const auto& progressOf = [](const User& user) -> const UserProgress& { return user.userProgress; };
    const RepairCase cases[] = {
        {"coins as a text", [](JsonValue& j) { j["currency"]["Coins"]["_value"] = "48250"; },
         [](const User& u) { EXPECT_EQ(u.currency.Coins.Value(), 300); }, "currency.Coins._value"},
        {"negative coins", [](JsonValue& j) { j["currency"]["Coins"]["_value"] = -5; },
         [](const User& u) { EXPECT_EQ(u.currency.Coins.Value(), 0); }, "currency.Coins: -5"},
        {"negative offline cap", [](JsonValue& j) { Progress(j)["OfflineEarning"]["maxCoinsAmount"] = -1e308; },
         [&](const User& u) { EXPECT_EQ(progressOf(u).OfflineEarning.maxCoinsAmount, 0); }, "maxCoinsAmount"},
        {"negative gem rate", [](JsonValue& j) { Progress(j)["Income"]["gemsPerHour"] = -5; },
         [&](const User& u) { EXPECT_EQ(progressOf(u).Income.gemsPerHour, 0); }, "gemsPerHour: -5"},
        {"negative resource", [](JsonValue& j) { j["miningCurrency"]["Coal"]["_value"] = -1; },
         [](const User& u) { EXPECT_EQ(u.miningCurrency.Coal.Value(), 0); }, "miningCurrency.Coal"},
        // Found by the record fuzz target: counts and indexes anywhere in the record, not only amounts.
        {"negative count of cells to buy", [](JsonValue& j) { Progress(j)["CanUnlockedMobsCells"] = -2; },
         [&](const User& u) { EXPECT_EQ(progressOf(u).CanUnlockedMobsCells, 0); },
         "userProgress.CanUnlockedMobsCells: -2"},
        {"negative cell index",
         [](JsonValue& j) {
             // The object holds just an index, which keeps the damage to a single value: the
             // members left out are not what this row is about.
             JsonValue cell = JsonValue::object();
             cell["index"] = -2;
             Progress(j)["FightCells"] = Entries(cell, 1);
         },
         [&](const User& u) { EXPECT_EQ(progressOf(u).FightCells.at(0).index, 0); },
         "userProgress.FightCells[0].index: -2"},
        {"ten thousand daily tasks",
         [](JsonValue& j) {
             auto& daily = Progress(j)["Tasks"]["DailyTasksProgress"];
             JsonValue task = JsonValue::object();
             // A goal of 5 is carried by each task, so the check on the first kept task shows that
             // shortening the list did not empty the entries that remain.
             task["goalCount"] = 5;
             daily["Tasks"] = Entries(task, 10000);
         },
         [&](const User& u) {
             // Of 10000 entries the first 100 stay, as the warning expected below says. The limit
             // is taken from RecordBounds here, but the warning text has the number written out,
             // so changing the limit means changing that text too.
             EXPECT_EQ(progressOf(u).Tasks.DailyTasksProgress.Tasks.size(), RecordBounds::kMaxTasks);
             EXPECT_EQ(progressOf(u).Tasks.DailyTasksProgress.Tasks[0].GoalCount(), 5);
         },
         "10000 entries, the first 100 are kept"},
        {"a board of five thousand cells",
         [](JsonValue& j) {
             JsonValue cell = JsonValue::object();
             cell["index"] = 0;
             Progress(j)["MobCells"] = Entries(cell, 5000);
         },
         [&](const User& u) { EXPECT_EQ(progressOf(u).MobCells.size(), RecordBounds::kMaxCells); }, "MobCells"},
        {"twenty thousand potions",
         [](JsonValue& j) {
             JsonValue potion = JsonValue::object();
             potion["PotionType"] = 1;
             j["inventory"]["potions"] = Entries(potion, 20000);
         },
         [](const User& u) { EXPECT_EQ(u.inventory.potions.size(), RecordBounds::kMaxPotions); }, "inventory.potions"},
        {"two thousand achievements",
         [](JsonValue& j) {
             JsonValue entry = JsonValue::object();
             entry["_id"] = 3;
             Progress(j)["Achivements"]["unlockedAchivements"] = Entries(entry, 2000);
         },
         [&](const User& u) {
             EXPECT_EQ(progressOf(u).Achievements.unlockedAchievements.size(), RecordBounds::kMaxAchievements);
         },
         "unlockedAchivements"},
    };
    CreateHolder();
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The copy and the log are emptied per row, so that the copy found later belongs to this
        // text and the counts of one are this load's.
        game.prefs().DeleteKey(RuntimeDB::kRepairedKey);
        game.log().Clear();
        const std::string stored = CompletedTextWith(c.damage);
        game.prefs().SetString(RuntimeDB::kUserKey, stored);

        RuntimeDB::LoadLocalUser();

        ASSERT_NE(RuntimeDB::localUser, nullptr);
        EXPECT_EQ(RuntimeDB::localUser->userName, "Alex") << "the rest of the record stays";
        c.expect(*RuntimeDB::localUser);
        // The copy must equal the text before the repair. Taking it after the values were changed
        // would lose the very thing it is kept for, such as the coins stored as "48250".
        EXPECT_EQ(Stored(RuntimeDB::kRepairedKey), stored);
        EXPECT_EQ(game.log().Count(LogLevel::Warning, "was repaired"), 1);
        // One warning line may satisfy both this count and the one above. What matters is that the
        // reason is logged once and not repeated.
        EXPECT_EQ(game.log().Count(LogLevel::Warning, c.noted), 1);
    }

    // The opposite case: an undamaged record is loaded last. The copy left by the final row has to
    // go first, or its presence would be taken for a copy made by this load.
    game.prefs().DeleteKey(RuntimeDB::kRepairedKey);
    game.log().Clear();
    game.prefs().SetString(RuntimeDB::kUserKey, UserJson::Write(CompletedUser()));
    RuntimeDB::LoadLocalUser();
    EXPECT_FALSE(game.prefs().HasKey(RuntimeDB::kRepairedKey));
    EXPECT_EQ(game.log().Count(LogLevel::Warning, ""), 0);
}

TEST_F(RuntimeDBLoad, ATextLongerThanARecordCanBeIsKeptUnreadAndTheCloudIsTried)
{
    RuntimeDB& holder = CreateHolder();
    User player = CompletedUser();
    // The name alone is as long as a whole text may be, so the JSON around it takes the total over
    // the limit. The text is otherwise well formed and the player finished, which leaves the
    // length as the reason for refusing it.
    player.userName = std::string(RecordBounds::kMaxTextBytes, 'a');
    const std::string stored = UserJson::Write(player);
    game.prefs().SetString(RuntimeDB::kUserKey, stored);

    RuntimeDB::LoadLocalUser();

    EXPECT_EQ(RuntimeDB::localUser, nullptr);
    EXPECT_FALSE(holder.isSaveLoaded);
    // Even a text too long to be parsed is copied whole, so nothing of it is lost when a new
    // record takes the user key.
    EXPECT_EQ(Stored(RuntimeDB::kUnreadableKey), stored);
    EXPECT_EQ(game.log().Count(LogLevel::Warning, "more than a record can be"), 1);
}

TEST_F(RuntimeDBLoad, BytesThatAreNotUtf8ReadAsReplacementCharacters)
{
    User player = CompletedUser();
    player.userName = "Jos\xC3\xA9";
    std::string stored = UserJson::Write(player);
    // The writer puts the accented letter out as an escape, so the raw bytes do not occur in the
    // text. The assertion comes first because replacing at a position that was not found would
    // throw.
    const std::string escaped = "Jos\\u00e9";
    ASSERT_NE(stored.find(escaped), std::string::npos);
    // The single byte E9 opens a three-byte sequence in UTF-8, but a closing quote follows it, so
    // the sequence is invalid.
    stored.replace(stored.find(escaped), escaped.size(), "Jos\xE9"); // Latin-1, as another tool wrote it
    game.prefs().SetString(RuntimeDB::kUserKey, stored);
    CreateHolder();

    RuntimeDB::LoadLocalUser();

    ASSERT_NE(RuntimeDB::localUser, nullptr);
    // EF BF BD is the UTF-8 form of U+FFFD. One bad byte costs one character of the name, and the
    // coins checked below show that the rest of the record is still read.
    EXPECT_EQ(RuntimeDB::localUser->userName, "Jos\xEF\xBF\xBD");
    EXPECT_EQ(RuntimeDB::localUser->currency.Coins._value, 5000);
    EXPECT_EQ(game.log().Count(LogLevel::Warning, "not UTF-8"), 1);
}

using RuntimeDBHolder = RuntimeDBFixture;

TEST_F(RuntimeDBHolder, RegistersOnceAndADuplicateLeavesTheRecordAlone)
{
    RuntimeDB& first = CreateHolder();
    EXPECT_EQ(RuntimeDB::Instance, &first);
    // The record is set between the two holders, so that a second holder which loaded or cleared
    // the static record while starting would be noticed.
    RuntimeDB::localUser = std::make_unique<User>(CompletedUser());

    RuntimeDB& second = CreateHolder();
    // The duplicate is marked destroyed by the time AddComponent returns. The reference is not
    // used after the step below, which gives the engine a frame to remove the object.
    EXPECT_TRUE(second.gameObject().IsDestroyed());
    game.Step();
    EXPECT_EQ(RuntimeDB::Instance, &first);
    EXPECT_EQ(game.engine().FindObjectsOfType<RuntimeDB>(true).size(), 1u);
    ASSERT_NE(RuntimeDB::localUser, nullptr);
    EXPECT_EQ(RuntimeDB::localUser->userName, "Alex");
}

TEST_F(RuntimeDBHolder, SavesOnlyOnceSavingIsAllowedAndARecordExists)
{
    CreateHolder();
    // Here there is neither a record nor permission, and at the next attempt a record but still no
    // permission. Both must return false and leave the key absent, so that a start-up in progress
    // cannot overwrite the stored save.
    EXPECT_FALSE(RuntimeDB::SaveUser());
    RuntimeDB::localUser = std::make_unique<User>(CompletedUser());
    EXPECT_FALSE(RuntimeDB::SaveUser());
    EXPECT_FALSE(game.prefs().HasKey(RuntimeDB::kUserKey));

    RuntimeDB::savingAllowed = true;
    EXPECT_TRUE(RuntimeDB::SaveUser());
    EXPECT_EQ(Stored(), UserJson::Write(CompletedUser()));
    EXPECT_EQ(*RuntimeDB::localUser, CompletedUser());
}

TEST_F(RuntimeDBHolder, PausingAndResumingSaveLocallyThenToTheCloudOnceStartUpHasEnded)
{
    CreateHolder();
    RuntimeDB::localUser = std::make_unique<User>(CompletedUser());
    std::vector<std::string> cloudSawStored;
    // The callback notes what is in the local store at the moment it runs. That makes the order
    // visible: if the cloud were called before the local write, it would note an empty or older
    // text.
    RuntimeDB::saveToCloud.Set([&] { cloudSawStored.push_back(Stored()); });

    // A full pause and resume before saving is allowed must do nothing, locally or in the cloud.
    game.engine().SetApplicationPaused(true);
    game.engine().SetApplicationPaused(false);
    EXPECT_FALSE(game.prefs().HasKey(RuntimeDB::kUserKey));
    EXPECT_TRUE(cloudSawStored.empty());

    RuntimeDB::savingAllowed = true;
    game.engine().SetApplicationPaused(true);
    // The name changes while the game is paused, so the two saves can be told apart: the pause
    // stored Alex, and the resume has to store Sam.
    RuntimeDB::localUser->userName = "Sam";
    game.engine().SetApplicationPaused(false);
    // One call for the pause and one for the resume. The assertion protects the two lookups that
    // follow.
    ASSERT_EQ(cloudSawStored.size(), 2u);
    EXPECT_EQ(cloudSawStored[0], UserJson::Write(CompletedUser()));
    EXPECT_EQ(cloudSawStored[1], Stored());
    EXPECT_EQ(RuntimeDB::localUser->userName, "Sam");
}

TEST_F(RuntimeDBHolder, ACloudSaveErrorOnPauseIsLoggedAndTheRecordIsKept)
{
    CreateHolder();
    RuntimeDB::localUser = std::make_unique<User>(CompletedUser());
    RuntimeDB::savingAllowed = true;
    // The callback throws as a failing upload would. The exception must stop inside the pause
    // handling, and since the local save comes first, the stored text is already complete by then.
    RuntimeDB::saveToCloud.Set([] { throw std::runtime_error("no network"); });
    EXPECT_NO_THROW(game.engine().SetApplicationPaused(true));
    EXPECT_EQ(game.log().Count(LogLevel::Error, "no network"), 1);
    EXPECT_EQ(Stored(), UserJson::Write(CompletedUser()));
}

// A scene with the record holder over a store that fails in some way, counting the cloud saves asked for.
struct FailingStoreScene {
    // The store is passed by pointer and belongs to the caller, so it has to be declared before
    // the scene and outlive it. The constructor leaves everything ready for a save, with a record
    // present and saving allowed, so a failure can come only from the store. The cloud callback
    // captures this scene and must not run after it is gone.
    explicit FailingStoreScene(IPreferenceStore& store) : engine(backend, EngineServices{&store, nullptr, nullptr})
    {
        GameObject::Create("RuntimeDB").AddComponent<RuntimeDB>();
        RuntimeDB::localUser = std::make_unique<User>(CompletedUser());
        RuntimeDB::savingAllowed = true;
        RuntimeDB::saveToCloud.Set([this] { ++cloudSaves; });
    }
    // Members are constructed in this order. The backend has to stay above the engine, which is
    // built from it.
    HeadlessBackend backend;
    LogCapture log;
    Engine engine;
    int cloudSaves = 0;
};

// Fails at the write itself. Reading still works as in the memory store, so a test can tell a
// refused write from a store that is unusable altogether.
class RefusingStore : public MemoryPreferenceStore {
public:
    void SetString(const std::string&, const std::string&) override { throw PreferenceStoreError("disk full"); }
};

TEST_F(RuntimeDBHolder, AStoreThatRefusesTheWriteIsReportedNotThrown)
{
    RefusingStore store;
    FailingStoreScene scene(store);
    auto& log = scene.log;
    auto& engine = scene.engine;
    auto& cloudSaves = scene.cloudSaves;

    // Starts as true, so the false checked below must have come from SaveUser and not from the
    // starting value.
    bool saved = true;
    EXPECT_NO_THROW(saved = RuntimeDB::SaveUser());
    EXPECT_FALSE(saved);
    // Counted before the pause, because the pause tries the save again and may add a line of its
    // own.
    EXPECT_EQ(log.Count(LogLevel::Error, "disk full"), 1);
    engine.SetApplicationPaused(true);
    // A failed local save stops the sequence, so the cloud is not asked to keep a record that this
    // device does not have.
    EXPECT_EQ(cloudSaves, 0);
    EXPECT_EQ(*RuntimeDB::localUser, CompletedUser());
}

// The store takes the changes but cannot put them on disk.
class UnflushableStore : public MemoryPreferenceStore {
public:
    // Fails later than RefusingStore does: SetString succeeds and the error appears when the
    // changes are forced out to disk.
    void Flush() override { throw PreferenceStoreError("disk full"); }
};

TEST_F(RuntimeDBHolder, APauseSaveThatCannotReachTheDiskIsAFailedSave)
{
    UnflushableStore store;
    FailingStoreScene scene(store);
    auto& log = scene.log;
    auto& engine = scene.engine;
    auto& cloudSaves = scene.cloudSaves;

    // A plain save does not flush, so it succeeds and leaves the error text empty. The pause does
    // flush, as the game may not get another chance to write, and that is where the same store
    // turns the save into a failed one.
    EXPECT_TRUE(RuntimeDB::SaveUser()) << "an autosave does not wait for the disk";
    EXPECT_TRUE(RuntimeDB::lastSaveError.empty());
    EXPECT_NO_THROW(engine.SetApplicationPaused(true));
    EXPECT_EQ(RuntimeDB::lastSaveError, "disk full");
    EXPECT_EQ(log.Count(LogLevel::Error, "disk full"), 1);
    EXPECT_EQ(cloudSaves, 0) << "the cloud gets only what is kept on this device";
}

} // namespace
