#include "rooms/dungeon/DungeonFixture.h"

#include "platform/JsonValue.h"

namespace {
using DungeonRoomTest = DungeonTest;

TEST_F(DungeonRoomTest, ATapCountsOnlyAfterTheCooldownAndDealsItsShareOfTheStoredDamage)
{
    ASSERT_NO_FATAL_FAILURE(StartDungeon(DungeonPlayer({}, "SlimeFirst", 1e6)));
    const float delay = room().clickDamageDelay;
    ASSERT_GT(delay, 0.1f);
    // Steady tapping adds a share of the team's damage, never so much that the team stops mattering.
    const double share = room().tapDamageSeconds;
    ASSERT_GT(share, 0);
    ASSERT_LE(share / delay, 1);

    // No mob fights: nothing to deal.
    g().StepSeconds(delay + 0.1);
    damageButton->Click();
    EXPECT_EQ(dungeon().mobHealth, 1e6);

    dungeon().damagePerSecond = 12.5;
    damageButton->Click();
    EXPECT_DOUBLE_EQ(dungeon().mobHealth, 1e6 - 12.5 * share);
    damageButton->Click(); // at once: cooling down
    g().StepSeconds(delay - 0.1);
    damageButton->Click(); // still within the delay
    EXPECT_DOUBLE_EQ(dungeon().mobHealth, 1e6 - 12.5 * share);
    g().StepSeconds(0.15);
    damageButton->Click();
    EXPECT_DOUBLE_EQ(dungeon().mobHealth, 1e6 - 25 * share);
}

TEST_F(DungeonRoomTest, ATapBeforeTheDelayHasPassedSinceTheRoomStartedIsIgnored)
{
    User player = DungeonPlayer({}, "SlimeFirst", 1e6);
    // With damage in the record, the early tap can fail for no other reason than the delay.
    player.userProgress.DungeonProgress.damagePerSecond = 3;
    ASSERT_NO_FATAL_FAILURE(StartDungeon(std::move(player)));
    ASSERT_LT(Time::time(), room().clickDamageDelay); // the room started a few frames ago
    damageButton->Click();
    EXPECT_EQ(dungeon().mobHealth, 1e6);
}

TEST_F(DungeonRoomTest, APotionHalvesTheBossOnceAndThePanelFollowsTheInventory)
{
    User player = DungeonPlayer({}, "SlimeFirst", 80);
    // Two potions of different kinds: the panel counts just the halving one, so it reads 1.
    player.inventory.potions = {Potion(PotionType::DivideBossHealth), Potion(PotionType::EarningDouble)};
    ASSERT_NO_FATAL_FAILURE(StartDungeon(std::move(player)));
    EXPECT_TRUE(usePotionButton->interactable);
    EXPECT_FALSE(usePotionByAdButton->gameObject().activeSelf());
    EXPECT_EQ(potionsCount->text, "1");
    int damageShown = 0;
    // Expects exactly 40, half of 80, for whatever it hears. It is unsubscribed before the later
    // hit, whose size differs.
    Subscription shown = boss().onDamageTaken.Subscribe([&](double damage) {
        ++damageShown;
        EXPECT_EQ(damage, 40);
    });

    usePotionButton->Click();
    EXPECT_EQ(dungeon().mobHealth, 40);
    EXPECT_EQ(damageShown, 1);
    // The potion of the other kind must survive, so the whole remaining list is compared and not
    // just its length.
    EXPECT_EQ(user().inventory.potions, std::vector<Potion>{Potion(PotionType::EarningDouble)});
    EXPECT_FALSE(usePotionButton->interactable);
    EXPECT_TRUE(usePotionByAdButton->gameObject().activeSelf());
    EXPECT_EQ(potionsCount->text, "0");
    // The stored record has to match without an explicit save here, so using the potion must write
    // it.
    EXPECT_EQ(UserJson::Read(Stored()).inventory.potions, user().inventory.potions);

    usePotionButton->interactable = true; // even a press that gets through finds no potion
    usePotionButton->Click();
    EXPECT_EQ(dungeon().mobHealth, 40);

    shown.Unsubscribe();
    // Halving never beats a boss that has health left, however little.
    dungeon().mobHealth = 1e-300;
    room().DamageBossInstant();
    EXPECT_GT(dungeon().mobHealth, 0);
    EXPECT_EQ(dungeon().Mob._id, "SlimeFirst");

    // A potion crafted elsewhere shows at once.
    user().inventory.AddPotion(PotionType::DivideBossHealth);
    EXPECT_TRUE(usePotionButton->interactable);
    EXPECT_EQ(potionsCount->text, "1");
}

// One stored boss and what the room must make of it. A true fullHealth means a repair: the
// catalogue's health and one warning. False means that the stored health is kept without a
// warning.
struct RepairCase {
    const char* name;
    const char* boss;
    double health;
    const char* current;
    const char* expectedBoss;
    bool fullHealth;
};

// A crafted record still gives the room a boss it can fight; everything else in it stays as it was.
TEST_F(DungeonRoomTest, ABossTheRoomCannotFightIsRepairedAtStart)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // An unusable boss is replaced by the kind after the spawn kind, so SlimeThird gives
    // SlimeFourth. An unknown spawn kind leads to the first kind, and the last kind, having no
    // successor, is used itself. Zero health is a valid state and is kept, as it stands for a boss
    // already beaten.
    const RepairCase cases[] = {
        {"unknown boss", "Dragon", 50, "SlimeThird", "SlimeFourth", true},
        {"unknown boss, unknown spawn kind", "", 50, "Ghost", "SlimeFirst", true},
        {"unknown boss after the last kind", "Dragon", 50, "StrayLast", "StrayLast", true},
        {"health not a number", "ZombieSecond", nan, "ZombieFirst", "ZombieSecond", true},
        {"health below nothing", "ZombieSecond", -5, "ZombieFirst", "ZombieSecond", true},
        {"endless health", "ZombieSecond", inf, "ZombieFirst", "ZombieSecond", true},
        {"beaten while away", "ZombieSecond", 0, "ZombieFirst", "ZombieSecond", false},
        {"mid-fight", "ZombieSecond", 7, "ZombieFirst", "ZombieSecond", false},
    };
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        ASSERT_NO_FATAL_FAILURE(StartDungeon(DungeonPlayer({}, c.boss, c.health, c.current)));
        const MobSO* expected = catalogue->GetMobByID(c.expectedBoss);
        // Catches a misspelt kind in the table before its health is read through the pointer.
        ASSERT_TRUE(expected);
        EXPECT_EQ(dungeon().Mob._id, c.expectedBoss);
        // The stored health is compared just in the rows that keep it; NaN would not even equal
        // itself.
        EXPECT_EQ(dungeon().mobHealth, c.fullHealth ? expected->mobHealth : c.health);
        EXPECT_EQ(g().log().Count(LogLevel::Warning, "DungeonProgress: boss"), c.fullHealth ? 1 : 0);
        ASSERT_TRUE(room().fightMobController);
        EXPECT_EQ(boss().fightMob, expected);
    }
}

TEST_F(DungeonRoomTest, FightingCellsThatCannotBeBuiltAreSkippedAndKeptWhileTheRestPlays)
{
    User player = DungeonPlayer({}, "Dragon", std::numeric_limits<double>::quiet_NaN());
    auto& cells = player.userProgress.FightCells;
    const auto entry = [](int index, const char* mob) {
        FightCell cell(index);
        cell.Mob = MobReference(mob);
        return cell;
    };
    cells = {entry(0, "SlimeSecond"), entry(1, "Bogus"), entry(9, "SlimeFirst"),
             entry(0, "SlimeThird"),  entry(-3, ""),     entry(2, "")};
    JsonValue given;
    ASSERT_TRUE(Json::TryParse(UserJson::Write(player), given));
    ASSERT_NO_FATAL_FAILURE(StartFighting(std::move(player)));
    MainCameraController::ActiveRoom = RoomType::Dungeon;

    // The plain picture: the box draws its fighter's tier mark.
    EXPECT_EQ(ViewOf(Cell("fighting:0")), "mob/SlimeSecond.plain");
    EXPECT_EQ(ScriptTargets::Resolve("fighting:1"), nullptr);
    EXPECT_TRUE(Cell("fighting:2").IsFree());
    for (const char* place : {"FightCells[1]", "FightCells[2]", "FightCells[3]", "FightCells[4]"})
        EXPECT_EQ(g().log().Count(LogLevel::Warning, place), 1) << place;
    // Only the cell that was built counts, once.
    const MobSO& second = *catalogue->GetMobByID("SlimeSecond");
    EXPECT_DOUBLE_EQ(dungeon().damagePerSecond, second.mobDamage / second.mobAttackDelay);

    // It plays and saves; the record's cells are the ones it was given.
    dungeon().damagePerSecond = 1e9;
    g().StepSeconds(room().clickDamageDelay);
    damageButton->Click();
    g().StepSeconds(10);
    ASSERT_TRUE(RuntimeDB::SaveUser());
    JsonValue saved;
    ASSERT_TRUE(Json::TryParse(Stored(), saved));
    EXPECT_EQ(saved["userProgress"]["FightCells"], given["userProgress"]["FightCells"]);
    // The repaired boss (the kind after the spawn kind) fell to the tap.
    EXPECT_EQ(saved["userProgress"]["CurrentMob"]["_id"], "SlimeSecond");
    EXPECT_EQ(saved["userProgress"]["DungeonProgress"]["Mob"]["_id"], "SlimeThird");
    // Nothing else of the record changed but what any start writes (the day's tasks) and the beaten boss's
    // achievement.
    for (JsonValue* record : {&saved, &given})
        for (const char* changed :
             {"DungeonProgress", "CurrentMob", "CanUnlockedMobsCells", "CanUnlockedSpawnerCells",
              "CanUnlockedFightingCells", "OwnedMobsInfo", "OfflineEarning", "Tasks", "Achivements"})
            (*record)["userProgress"].erase(changed);
    EXPECT_EQ(saved, given);
}
} // namespace
