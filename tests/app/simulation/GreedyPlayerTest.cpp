#include "app/simulation/GreedyPlayer.h"
#include "app/simulation/PlaySession.h"
#include "core/LocalDateTime.h"
#include "core/RuntimeDB.h"
#include "core/UserJson.h"
#include "core/records/User.h"
#include "economy/UpgradesDatabase.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "support/TempFolder.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {
// A player at the Ember chapter's door: an upgraded CreeperLast fights and another earns, an EmberFirst
// waits on the board, and the wallet is empty, so the only moves are the cells'.
User AtTheEmberChapter(const char* spawnKind, const char* boss)
{
    User user = UserJson::Read(
        R"({"userProgress":{"TutorialProgress":{"mainTutorialComplete":true,"newTutorialComplete":true}}})");
    UserProgress& progress = user.userProgress;
    progress.Level.userLevel = 1;
    progress.CanUnlockedMobsCells = 2;
    progress.CanUnlockedSpawnerCells = 1;
    progress.CanUnlockedFightingCells = 1;
    progress.MobCells = {MobCell(0), MobCell(1)};
    progress.MobCells[0].Mob = MobReference("EmberFirst");
    progress.SpawnerCells = {SpawnerCell(0)};
    progress.SpawnerCells[0].Mob = MobReference("CreeperLast");
    progress.FightCells = {FightCell(0)};
    progress.FightCells[0].Mob = MobReference("CreeperLast");
    progress.CurrentMob = MobReference(spawnKind);
    progress.DungeonProgress.Mob = MobReference(boss);
    progress.DungeonProgress.mobHealth = 1e15;
    user.currency.Coins._value = 0;
    return user;
}

// Bought up to `level`, with that row's value: the upgrades panel sets an entry's value from its row.
void SetUpgrade(UpgradeType type, MobType family, UpgradeRoomType room, int level)
{
    Upgrade* entry = RuntimeDB::localUser->userProgress.Upgrades.Find(type, family, PotionType::None, room);
    const UpgradeSO* item = UpgradesDatabase::Instance()->Find(type, family, PotionType::None, room);
    ASSERT_TRUE(entry && item && level < static_cast<int>(item->Levels.size()));
    entry->level = level;
    entry->value = item->Levels[level].value;
}

struct StaffingCase {
    const char* name;
    const char* spawnKind;
    const char* boss;
    int emberDamageLevel; // the Ember damage rows bought so far
    const char* fighter;  // on the fighting cell after the player's moves
};

void PrintTo(const StaffingCase& c, std::ostream* out)
{
    *out << c.name;
}

class GreedyPlayerStaffing : public ::testing::TestWithParam<StaffingCase> {};

// The player fields a mob for what it deals there, its family's upgrade included, not for its kind's place
// in the catalogue: a new family's first kind waits on the board until its own rows make it the stronger.
TEST_P(GreedyPlayerStaffing, FieldsTheMobThatDealsMostWithItsFamilysUpgrade)
{
    const StaffingCase& c = GetParam();
    EngineLog::SetEchoToStderr(false);
    TempFolder folder;
    MemoryPreferenceStore prefs;
    prefs.SetString(RuntimeDB::kUserKey, UserJson::Write(AtTheEmberChapter(c.spawnKind, c.boss)));
    PlaySession::Options options;
    options.dataFolder = folder.Path();
    options.assets = TestAssets();
    options.prefs = &prefs;
    options.clockStart = LocalDateTime::FromSeconds(20440LL * 86400 + 8 * 3600);
    PlaySession game(options);
    ASSERT_TRUE(game.Start());
    // CreeperLast deals 5.2e3 x 19 = 9.8e4 a second and earns 1e3 x 69; EmberFirst deals 9.3e3 x its upgrade
    // and earns 1.8e3.
    SetUpgrade(UpgradeType::IncreaseMaxFightingCellsDPS, MobType::Creeper, UpgradeRoomType::Fighting, 21);
    SetUpgrade(UpgradeType::IncreaseMaxSpawnerCellsIncome, MobType::Creeper, UpgradeRoomType::Main, 19);
    SetUpgrade(UpgradeType::IncreaseMaxFightingCellsDPS, MobType::Ember, UpgradeRoomType::Fighting, c.emberDamageLevel);

    GreedyPlayer player(game, {});
    const auto& fighters = RuntimeDB::localUser->userProgress.FightCells;
    for (int move = 0; move < 20 && fighters[0].Mob._id == "CreeperLast"; ++move) player.Act();
    EngineLog::SetEchoToStderr(true);
    EXPECT_EQ(fighters[0].Mob._id, c.fighter);
    EXPECT_EQ(RuntimeDB::localUser->userProgress.SpawnerCells[0].Mob._id, "CreeperLast") << "the better earner stays";
}

const StaffingCase kStaffing[] = {
    // The Ember rows are locked while a Creeper is the spawn kind: EmberFirst deals 9.3e3 against 9.8e4.
    {"NewFamilyNotYetUpgraded", "CreeperLast", "EmberFirst", 0, "CreeperLast"},
    // Its rows bought up to x58 once EmberFirst fell, it deals 5.4e5 and takes the cell.
    {"NewFamilyUpgraded", "EmberFirst", "EmberSecond", 29, "EmberFirst"},
};
INSTANTIATE_TEST_SUITE_P(Cases, GreedyPlayerStaffing, ::testing::ValuesIn(kStaffing),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
