#include "rooms/dungeon/DungeonFixture.h"

#include "board/MobPicture.h"
#include "core/LargeNumber.h"
#include "ui/ChapterPopupDialogController.h"
#include "ui/NewPopupCanvas.h"

namespace {
class BossProgressionTest : public DungeonTest {
protected:
    // Counts what the dungeon tells the rest of the game.
    void Listen()
    {
        defeats_ = DungeonRoomController::onMobTypeDefeat.Subscribe(
            [this](MobType family, MobTier tier) { defeated.emplace_back(family, tier); });
        chapters_ =
            DungeonRoomController::onChapterOpened.Subscribe([this](MobType family) { opened.push_back(family); });
        replaced_ = DungeonRoomController::onMobDefeat.Subscribe([this] {
            ++replacedCount;
            // Reads the boss while the event is being raised, which shows whether the new boss was
            // already in place when listeners were told.
            bossWhenReplaced = dungeon().Mob._id;
        });
    }
    // Deals the whole remaining health in one hit, so nothing is left over to be lost.
    void Beat() { room().DamageBossInstant(dungeon().mobHealth); }

    std::vector<std::pair<MobType, MobTier>> defeated;
    std::vector<MobType> opened;
    int replacedCount = 0;
    std::string bossWhenReplaced;

private:
    Subscription defeats_, chapters_, replaced_;
};

struct BeatCase {
    const char* boss;
    const char* current;
    const char* nextBoss; // "" for the catalogue's last kind, which comes back
    std::vector<MobType> chapters;
};

TEST_F(BossProgressionTest, ABeatenBossBecomesTheSpawnKindAndTheNextKindTheBoss)
{
    const std::string last = catalogue->MobSO.back().id();
    const std::string beforeLast = catalogue->MobSO[catalogue->MobSO.size() - 2].id();
    const BeatCase cases[] = {
        {"SlimeFirst", "SlimeFirst", "SlimeSecond", {}}, // the first boss is the starting kind itself
        {"SlimeFifth", "SlimeFourth", "SlimeLast", {}},
        {"SlimeLast", "SlimeFifth", "ZombieFirst", {MobType::Zombie}},
        {"ZombieLast", "ZombieFifth", "SkeletonFirst", {MobType::Skeleton}},
        {last.c_str(), beforeLast.c_str(), "", {}},
    };
    for (const BeatCase& c : cases) {
        SCOPED_TRACE(c.boss);
        Restart();
        defeated.clear();
        opened.clear();
        replacedCount = 0;
        ASSERT_NO_FATAL_FAILURE(StartDungeon(DungeonPlayer({}, c.boss, 5, c.current)));
        Listen();
        const MobSO& beaten = *catalogue->GetMobByID(c.boss);
        const std::string next = *c.nextBoss ? c.nextBoss : c.boss;
        g().log().Clear();

        Beat();
        EXPECT_EQ(progress().CurrentMob._id, c.boss);
        EXPECT_EQ(dungeon().Mob._id, next);
        // The last kind comes back stronger (the endless chapter's own test follows).
        const double growth = *c.nextBoss ? 1 : room().endlessHealthGrowth;
        EXPECT_DOUBLE_EQ(dungeon().mobHealth, catalogue->GetMobByID(next)->mobHealth * growth);
        ASSERT_EQ(defeated.size(), 1u);
        EXPECT_EQ(defeated[0], std::make_pair(beaten.MobType, beaten.MobTier));
        EXPECT_EQ(opened, c.chapters);
        EXPECT_EQ(replacedCount, 1);
        EXPECT_EQ(bossWhenReplaced, next);
        EXPECT_EQ(g().log().Count(LogLevel::Warning, "Error:"), *c.nextBoss ? 0 : 1);

        // The pop-up, the boss view and the spawn button follow.
        EXPECT_TRUE(popup->isEnabled);
        EXPECT_EQ(popup->image->sprite, MobPicture::SpriteId(beaten));
        EXPECT_EQ(boss().fightMob, catalogue->GetMobByID(next));
        EXPECT_EQ(boss().MobHealthSlider->maxValue,
                  static_cast<float>(catalogue->GetMobByID(next)->mobHealth * growth));
        EXPECT_EQ(parts.ui->MobImage->sprite, MobPicture::SpriteId(beaten));
        EXPECT_EQ(parts.ui->MobPriceText->text, LargeNumber::ToString(beaten.MobCost));
        EXPECT_EQ(strip->activeMobTypeCollection.front()->MobType, catalogue->GetMobByID(next)->MobType);
    }
}

// After the last kind: it comes back ever stronger, each win paying more gems than the one before, and
// the count of wins lives in the record.
TEST_F(BossProgressionTest, TheLastKindReturnsStrongerAndEachWinPaysMoreGems)
{
    const MobSO& last = catalogue->MobSO.back();
    ASSERT_NO_FATAL_FAILURE(StartDungeon(DungeonPlayer({}, last.id(), 5, last.id())));
    const double growth = room().endlessHealthGrowth, gemsPerWin = room().endlessGemsPerWin;
    ASSERT_GT(growth, 1);
    ASSERT_GT(gemsPerWin, 0);
    user().currency.Gems.SetValue(0);

    const double expectedGems[] = {1, 3, 6}; // times gemsPerWin: the n-th win pays n
    for (int win = 1; win <= 3; ++win) {
        // The win's "New mob!" pop-up pays its own gem once it closes, as every boss's does; the one of
        // the win before closes as this win's opens.
        const double popUpGems = NewPopupCanvas::kOkGems * (win - 1);
        Beat();
        SCOPED_TRACE(win);
        EXPECT_EQ(dungeon().Mob._id, last.id());
        EXPECT_EQ(dungeon().endlessWins, win);
        EXPECT_DOUBLE_EQ(dungeon().mobHealth, last.mobHealth * std::pow(growth, win));
        EXPECT_DOUBLE_EQ(user().currency.Gems.Value(), gemsPerWin * expectedGems[win - 1] + popUpGems);
        EXPECT_EQ(boss().MobHealthSlider->maxValue, static_cast<float>(dungeon().mobHealth)) << "the bar shows it";
    }
    const User stored = UserJson::Read(Stored());
    EXPECT_EQ(stored.userProgress.DungeonProgress.endlessWins, 3);
    EXPECT_DOUBLE_EQ(stored.userProgress.DungeonProgress.mobHealth, last.mobHealth * std::pow(growth, 3));
}

TEST_F(BossProgressionTest, TheChapterGateOpensOnceTheLastTierOfTheFamilyIsBeaten)
{
    User player = DungeonPlayer({}, "SlimeLast", 10, "SlimeFifth");
    // Two equal mobs of the family's last tier: joining them would give ZombieFirst, a kind of the
    // next chapter.
    player.userProgress.MobCells[0].Mob = MobReference("SlimeLast");
    player.userProgress.MobCells[1].Mob = MobReference("SlimeLast");
    ASSERT_NO_FATAL_FAILURE(StartDungeon(std::move(player)));
    ChapterPopupDialogController& notYet = *parts.ui->chapterPopupDialogController;

    Cell("mob:0").CheckInteractions(&Cell("mob:1"));
    EXPECT_TRUE(notYet.isEnabled);
    EXPECT_EQ(progress().MobCells[1].Mob._id, "SlimeLast");
    // Closed by hand, so that finding it closed after the second attempt means it did not open
    // again.
    notYet.Close();

    Beat();
    g().Step();
    Cell("mob:0").CheckInteractions(&Cell("mob:1"));
    EXPECT_FALSE(notYet.isEnabled);
    EXPECT_EQ(progress().MobCells[0].Mob._id, "");
    EXPECT_EQ(progress().MobCells[1].Mob._id, "ZombieFirst");
}

TEST_F(BossProgressionTest, TheRecordIsSavedOnlyOnceTheNextBossStandsInTheBeatenOnesPlace)
{
    ASSERT_NO_FATAL_FAILURE(StartDungeon(DungeonPlayer({}, "SlimeSecond", 3, "SlimeFirst")));
    Listen();
    Beat();

    // What a crash right after the kill would leave: the next boss, at full health.
    User saved = UserJson::Read(Stored());
    EXPECT_EQ(saved.userProgress.CurrentMob._id, "SlimeSecond");
    EXPECT_EQ(saved.userProgress.DungeonProgress.Mob._id, "SlimeThird");
    EXPECT_EQ(saved.userProgress.DungeonProgress.mobHealth, catalogue->GetMobByID("SlimeThird")->mobHealth);

    // Started again from it, the first hit strikes the new boss and beats nothing.
    Restart();
    defeated.clear();
    ASSERT_NO_FATAL_FAILURE(StartDungeon(std::move(saved)));
    Listen();
    // Had the old boss been stored with no health left, this single point would beat it again and
    // be recorded as a defeat.
    room().DamageBossInstant(1);
    EXPECT_TRUE(defeated.empty());
    EXPECT_EQ(dungeon().Mob._id, "SlimeThird");
}

TEST_F(BossProgressionTest, HitsOfOneFrameBeyondTheBossAreLostAndLaterOnesStrikeTheNextBoss)
{
    ASSERT_NO_FATAL_FAILURE(StartDungeon(DungeonPlayer({}, "SlimeFirst", 5)));
    Listen();
    // The boss has 5 health, so 45 of these 50 points are left over; the next boss must still
    // stand at full health. The following hit comes without a frame between and already counts
    // against it.
    room().DamageBossInstant(50);
    EXPECT_EQ(dungeon().mobHealth, catalogue->GetMobByID("SlimeSecond")->mobHealth);
    room().DamageBossInstant(1);
    EXPECT_EQ(dungeon().mobHealth, catalogue->GetMobByID("SlimeSecond")->mobHealth - 1);
    EXPECT_EQ(defeated.size(), 1u);
}

TEST_F(BossProgressionTest, ABossLoweredToNothingWhileAwayIsBeatenAtTheFirstHealthCheck)
{
    // Subscribed before the start, so a defeat raised during the start would be counted too. This
    // works because StartDungeon itself does not clear the events.
    Listen();
    ASSERT_NO_FATAL_FAILURE(StartDungeon(DungeonPlayer({"SlimeFirst"}, "SlimeSecond", 0)));
    EXPECT_EQ(dungeon().Mob._id, "SlimeSecond");
    // Waits out the longest start delay and 2.1 seconds more, which gives the one fighter time to
    // bring about the health check.
    g().StepSeconds(FightingCellController::kMaxStartDelay + 2.1);
    EXPECT_EQ(defeated.size(), 1u);
    EXPECT_EQ(dungeon().Mob._id, "SlimeThird");
}
} // namespace
