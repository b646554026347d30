#include "rooms/dungeon/DungeonFixture.h"

#include "core/LargeNumber.h"

#include <string>

namespace {
using FightingCellTest = DungeonTest;

struct CycleCase {
    const char* name;
    bool dungeonOnScreen;
    bool damageBoost;
    bool speedBoost;
    double interval; // seconds from one hit to the next
    double damage;   // of one hit
};

// SlimeFirst strikes for 0.7 every 2 seconds. Half the delay waits, a third of the half steps forward (on
// screen only), a third waits after the hit and a third steps back; the speed boost shortens every phase.
TEST_F(FightingCellTest, AttackCycleFollowsTheRoomOnScreenAndTheBoosts)
{
    const CycleCase cases[] = {
        {"on screen", true, false, false, 2.0, 0.7},
        {"elsewhere", false, false, false, 2.0 * 5 / 6, 0.7},
        {"on screen, double damage", true, true, false, 2.0, 1.4},
        {"on screen, double speed", true, false, true, 1.0, 0.7},
        {"elsewhere, double speed", false, false, true, 1.0 * 5 / 6, 0.7},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        ASSERT_NO_FATAL_FAILURE(StartFighting(DungeonPlayer({"SlimeFirst"}, "SlimeFirst", 1e9)));
        MainCameraController::ActiveRoom = c.dungeonOnScreen ? RoomType::Dungeon : RoomType::Mining;
        if (c.damageBoost) progress().UserBuffs.ActivateDamageMultiplierBuff();
        if (c.speedBoost) progress().UserBuffs.ActivateDamageSpeedMultiplierBuff();
        g().StepSeconds(2.1); // the cycle running now read the factors before they changed

        const double before = dungeon().mobHealth;
        RecordHits();
        g().StepSeconds(12);
        ASSERT_GE(hitTimes.size(), 5u);
        // Each hit lands on the first frame past its moment, a frame late at most.
        EXPECT_NEAR(MeanInterval(), c.interval, 4.0 / 60);
        EXPECT_NEAR(before - dungeon().mobHealth, c.damage * hitTimes.size(), 1e-6);
    }
}

// Each phase of the cycle is timed from when the one before it was due: timed from the frame that ended it,
// a cycle grew by up to a frame a phase, and at 0.1 s frames the team dealt a tenth less.
TEST_F(FightingCellTest, AMinutesDamageIsTheSameAtEveryFrameLength)
{
    for (const bool onScreen : {true, false}) {
        for (const double frame : {1.0 / 60, 0.05, 0.1}) {
            SCOPED_TRACE(std::string(onScreen ? "on screen" : "elsewhere") + ", frame " + std::to_string(frame));
            Restart();
            g().backend().frameSeconds = frame;
            ASSERT_NO_FATAL_FAILURE(StartFighting(DungeonPlayer({"SlimeFirst"}, "SlimeFirst", 1e9)));
            MainCameraController::ActiveRoom = onScreen ? RoomType::Dungeon : RoomType::Mining;
            g().StepSeconds(2.1);
            const double before = dungeon().mobHealth;
            g().StepSeconds(60);
            const double interval = onScreen ? 2.0 : 2.0 * 5 / 6;
            // Where the minute falls in the cycle decides one hit more or less.
            EXPECT_NEAR(before - dungeon().mobHealth, 0.7 * 60 / interval, 0.7 * 1.01);
        }
    }
}

TEST_F(FightingCellTest, TheMobStepsTowardTheNearestFightPointOnlyWhileTheDungeonIsOnScreen)
{
    ASSERT_NO_FATAL_FAILURE(StartFighting(DungeonPlayer({"SlimeFirst", "", "", "SlimeFirst"}, "SlimeFirst", 1e9)));
    FightingCellController& left = Fighter("fighting:0");
    FightingCellController& right = Fighter("fighting:3");
    ASSERT_TRUE(left.nearestFightPos && right.nearestFightPos);
    EXPECT_LT(left.nearestFightPos->transform.position().x, right.nearestFightPos->transform.position().x);

    // Returns the left mob's greatest distance from its container over 150 frames. That is 2.5 s
    // at 60 frames a second, longer than one 2 s cycle, so a step forward cannot be missed.
    const auto farthest = [&](bool onScreen) {
        MainCameraController::ActiveRoom = onScreen ? RoomType::Dungeon : RoomType::Main;
        // Lets a cycle begun under the previous room run out before measuring.
        g().StepSeconds(2.1);
        float most = 0;
        for (int frame = 0; frame < 150; ++frame) {
            g().Step();
            const Vec3 offset = left.mobObject->transform.position() - left.mobContainer->transform.position();
            most = std::max(most, offset.Length());
        }
        return most;
    };
    EXPECT_EQ(farthest(false), 0.f);
    EXPECT_GT(farthest(true), 0.5f);
    EXPECT_GT(Played(SoundType::move), 0);
}

TEST_F(FightingCellTest, RemovingTheMobStopsItsAttacksAndRecomputesTheStoredDamage)
{
    ASSERT_NO_FATAL_FAILURE(StartFighting(DungeonPlayer({"SlimeFirst", "SlimeSecond"}, "SlimeFirst", 1000)));
    const MobSO& first = *catalogue->GetMobByID("SlimeFirst");
    const MobSO& second = *catalogue->GetMobByID("SlimeSecond");
    // Each mob adds its damage divided by its delay; SlimeFirst gives 0.7 / 2 = 0.35.
    const double both = first.mobDamage / first.mobAttackDelay + second.mobDamage / second.mobAttackDelay;
    EXPECT_DOUBLE_EQ(dungeon().damagePerSecond, both);
    EXPECT_TRUE(Fighter("fighting:0").IsAttacking());
    // Brings the label up to date with both mobs first, so the later comparison shows that the
    // removal left it alone.
    room().UpdateUI();
    const std::string shown = damageText->text;

    Cell("fighting:0").CheckInteractions(&Cell("mob:0"));
    EXPECT_FALSE(Fighter("fighting:0").IsAttacking());
    EXPECT_DOUBLE_EQ(dungeon().damagePerSecond, second.mobDamage / second.mobAttackDelay);
    EXPECT_EQ(damageText->text, shown); // until the next refresh moment

    // Only the mob left on the dungeon strikes from now on.
    RecordHits();
    const double before = dungeon().mobHealth;
    g().StepSeconds(8);
    EXPECT_NEAR(before - dungeon().mobHealth, second.mobDamage * hitTimes.size(), 1e-9);
}

TEST_F(FightingCellTest, ABoughtFightingCellIsBuiltAtOnceAndItsMobFights)
{
    User player = DungeonPlayer({"SlimeFirst"}, "SlimeFirst", 1000);
    player.userProgress.MobCells[0].Mob = MobReference("SlimeSecond");
    ASSERT_NO_FATAL_FAILURE(StartFighting(std::move(player)));
    ASSERT_EQ(ScriptTargets::Resolve("fighting:1"), nullptr);

    // No frame is stepped between the purchase and the use of the new cell, so the cell must be
    // built inside this call.
    GameManager::Instance->BuyNewCell(UpgradeType::BuyNewFightingCell);
    ASSERT_EQ(progress().FightCells.size(), 2u);
    Cell("mob:0").CheckInteractions(&Cell("fighting:1"));
    EXPECT_EQ(progress().FightCells[1].Mob._id, "SlimeSecond");
    // A second purchase moves the record list; both cells still find their own records.
    GameManager::Instance->BuyNewCell(UpgradeType::BuyNewFightingCell);
    EXPECT_TRUE(Fighter("fighting:1").IsAttacking());
    // The cell has to find its record anew; an address kept from before the second purchase could
    // point into storage the list has left.
    EXPECT_EQ(Fighter("fighting:1").cell(), &progress().FightCells[1]);
    const MobSO& first = *catalogue->GetMobByID("SlimeFirst");
    const MobSO& second = *catalogue->GetMobByID("SlimeSecond");
    EXPECT_DOUBLE_EQ(dungeon().damagePerSecond,
                     first.mobDamage / first.mobAttackDelay + second.mobDamage / second.mobAttackDelay);
    // The label shows the damage of one hit, not damage divided by delay as its name suggests.
    EXPECT_EQ(Fighter("fighting:1").DamagePerSecondText->text, LargeNumber::ToString(second.mobDamage));
    EXPECT_EQ(Fighter("fighting:2").DamagePerSecondText->text, "");
    // A new empty cell has a blank label until its start delay is over; 0.05 s adds three frames
    // to the longest delay.
    g().StepSeconds(FightingCellController::kMaxStartDelay + 0.05);
    EXPECT_EQ(Fighter("fighting:2").DamagePerSecondText->text, "-");
}

TEST_F(FightingCellTest, AMobHoldsItsSwordOnAFightingCellAndNothingElsewhere)
{
    User player = DungeonPlayer({""});
    player.userProgress.MobCells[0].Mob = MobReference("SlimeFirst");
    ASSERT_NO_FATAL_FAILURE(StartFighting(std::move(player)));
    MobController& mob = *Cell("mob:0").Mob();
    const auto holds = [](MobController& model) {
        return model.rightHandWeapon->activeSelf() || model.leftHandWeapon->activeSelf();
    };
    EXPECT_FALSE(holds(mob));

    Cell("mob:0").CheckInteractions(&Cell("fighting:0"));
    ASSERT_EQ(Cell("fighting:0").Mob(), &mob);
    EXPECT_TRUE(mob.rightHandWeapon->activeSelf()); // cell 0: the right hand
    EXPECT_TRUE(mob.swords[0]->activeSelf());
    EXPECT_FALSE(mob.pickaxes[0]->activeSelf());

    Cell("fighting:0").CheckInteractions(&Cell("mob:1"));
    EXPECT_FALSE(holds(mob));

    // Sold from the fighting cell, the model goes back to the pool and comes out bare.
    Cell("mob:1").CheckInteractions(&Cell("fighting:0"));
    ASSERT_TRUE(holds(mob));
    Cell("fighting:0").SellMob();
    g().StepSeconds(1);
    GameManager::SpawnMob();
    MobController* next = nullptr;
    // The test does not rely on which board cell the spawn picks. Both board cells used above are
    // empty by now, so the model found is the spawned one.
    for (int i = 0; i < 4 && !next; ++i)
        if (MobController* view = Cell("mob:" + std::to_string(i)).Mob()) next = view;
    // Unless the same model comes back from the pool, the last check would say nothing about
    // clearing the hands.
    ASSERT_EQ(next, &mob);
    EXPECT_FALSE(holds(*next));
}

// A bought damage row counts at once in the stored figure, which the time away and the boss advert pay from:
// it used to wait for the next change of fighters.
TEST_F(FightingCellTest, ABoughtDamageRowRaisesTheStoredDamagePerSecondAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(StartDungeon(DungeonPlayer({"SlimeFirst"}, "SlimeFirst", 1000)));
    g().StepSeconds(FightingCellController::kMaxStartDelay + 0.05);
    ASSERT_DOUBLE_EQ(dungeon().damagePerSecond, 0.7 / 2.0);
    Upgrade* row = progress().Upgrades.Find(UpgradeType::IncreaseMaxFightingCellsDPS, MobType::Slime, PotionType::None,
                                            UpgradeRoomType::Fighting);
    ASSERT_NE(row, nullptr);
    row->value = 1.25; // as a purchase does, before the level-up it announces
    row->LevelUp();
    EXPECT_DOUBLE_EQ(dungeon().damagePerSecond, 0.7 / 2.0 * 1.25);
}

TEST_F(FightingCellTest, TheStoredDamagePerSecondCarriesNoBoostWhileTapsAndTheTextUseTheRunningOnes)
{
    ASSERT_NO_FATAL_FAILURE(StartDungeon(DungeonPlayer({"SlimeFirst"}, "SlimeFirst", 1000)));
    progress().UserBuffs.ActivateDamageMultiplierBuff();
    progress().UserBuffs.ActivateDamageSpeedMultiplierBuff();
    g().StepSeconds(FightingCellController::kMaxStartDelay + 0.05);
    const double plain = 0.7 / 2.0;

    EXPECT_DOUBLE_EQ(dungeon().damagePerSecond, plain);
    EXPECT_DOUBLE_EQ(UserJson::Read(Stored()).userProgress.DungeonProgress.damagePerSecond, plain);
    EXPECT_EQ(damageText->text, LargeNumber::ToString(plain * 4));
    const double before = dungeon().mobHealth;
    damageButton->Click();
    EXPECT_NEAR(before - dungeon().mobHealth, plain * 4 * room().tapDamageSeconds, 1e-9);
}
} // namespace
