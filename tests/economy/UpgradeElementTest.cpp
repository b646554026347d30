/*
 * Drives upgrade rows from setup to purchase against a player's record. Row() builds a row and
 * binds it to an item, Press() clicks its button, and the tests then compare the shown texts with
 * the record's entry, the coins and the save. Forget() goes before a step whose save is checked,
 * so that earlier saves do not count. When a test changes limits or levels under a standing row,
 * it calls ReInit() or steps the game before reading the texts again.
 */
#include "economy/UpgradeElement.h"

#include "board/SpawnerIncome.h"
#include "core/UserJson.h"
#include "economy/UpgradesFixture.h"
#include "platform/JsonValue.h"
#include "scenes/templates/UpgradeElementTemplate.h"

class UpgradeElementTest : public UpgradesTest {
protected:
    // Build places the row under interfaceRoot, and Init must follow with the same item before the
    // texts mean anything. Every call builds another row, so two calls with one item give two rows
    // that share the same entry in the record.
    UpgradeElement& Row(const UpgradeSO& item)
    {
        UpgradeElement& row = UpgradeElementTemplate::Build(*interfaceRoot, item);
        row.Init(item);
        return row;
    }
    // A press of the row's button, as the player makes it.
    bool Press(UpgradeElement& row) { return row._button->Click(); }
};

TEST_F(UpgradeElementTest, FiveRowTableClimbsToItsMaximum)
{
    // The first list holds the values and the second the prices, one per row. Value i at level i
    // makes the entry's value easy to follow below.
    const UpgradeSO item = Item(UpgradeType::IncreaseMaxOfflineGems, UpgradeRoomType::Additional, MobType::None,
                                {0, 1, 2, 3, 4}, {10, 20, 30, 40, 1500});
    UpgradeElement& row = Row(item);
    // The texts count from one while the record counts from zero: level 0 reads "Lvl.1" and "1 /
    // 5".
    EXPECT_EQ(Texts(row), (RowTexts{"Lvl.1", "10", "1 / 5", true}));
    EXPECT_FLOAT_EQ(row._progressSlider->maxValue, 5);
    EXPECT_FLOAT_EQ(row._progressSlider->value(), 1);

    // The price shown is that of the next purchase: the first one costs 10, and afterwards the row
    // asks for 20.
    const std::vector<RowTexts> after{{"Lvl.2", "20", "2 / 5", true},
                                      {"Lvl.3", "30", "3 / 5", true},
                                      {"Lvl.4", "40", "4 / 5", true},
                                      {"Lvl. MAX", "max.", "5 / 5", false}};
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_TRUE(Press(row)) << "purchase " << i + 1;
        EXPECT_EQ(Texts(row), after[i]) << "after purchase " << i + 1;
        EXPECT_EQ(EntryOf(item).level, static_cast<int>(i) + 1);
        EXPECT_DOUBLE_EQ(EntryOf(item).value, static_cast<double>(i) + 1);
    }
    EXPECT_FLOAT_EQ(row._progressSlider->value(), 5);
    // Four purchases cost 10 + 20 + 30 + 40 = 100. The fifth row's 1500 only marks the end of the
    // table.
    EXPECT_DOUBLE_EQ(Coins(), 10000 - 100) << "the last row's price is never paid";

    Forget();
    // At the maximum the button is off, so the click is refused before the action runs; the direct
    // call below gets past the button and tests the action's own check.
    EXPECT_FALSE(Press(row));
    row.SetButtonAction(); // even a direct call does nothing at the maximum
    EXPECT_EQ(EntryOf(item).level, 4);
    EXPECT_DOUBLE_EQ(Coins(), 9900);
    EXPECT_FALSE(Saved());
}

TEST_F(UpgradeElementTest, PurchaseOrderLevelValueCapSaveThenFreshTexts)
{
    const UpgradeSO item = Item(UpgradeType::IncreaseMaxOfflineCoins, UpgradeRoomType::Additional, MobType::None,
                                {100, 500, 2000}, {50, 70, 0});
    progress().OfflineEarning.maxCoinsAmount = 100; // what the tutorial leaves
    int levelUps = 0;
    auto heard = Upgrade::onLevelUp.Subscribe([&] { ++levelUps; });
    UpgradeElement& row = Row(item);
    // Init brings the entry's value in line with the table but must leave the offline cap alone,
    // as the cap changes with a purchase.
    EXPECT_DOUBLE_EQ(progress().OfflineEarning.maxCoinsAmount, 100) << "setting the row up leaves the cap";
    // Given a value of its own so that a coin purchase that also wrote the gem cap would show up.
    progress().OfflineEarning.maxGemsAmount = 3;

    Forget();
    ASSERT_TRUE(Press(row));
    EXPECT_EQ(levelUps, 1);
    // The purchase moves level 0 to 1 first and then takes the value of the new row, so the cap
    // goes from 100 to 500, not to row 0's value again.
    EXPECT_DOUBLE_EQ(progress().OfflineEarning.maxCoinsAmount, 500) << "row 1's value";
    EXPECT_DOUBLE_EQ(progress().OfflineEarning.maxGemsAmount, 3);
    EXPECT_DOUBLE_EQ(Coins(), 10000 - 50);
    EXPECT_TRUE(SavedAsIs());
    EXPECT_EQ(Texts(row), (RowTexts{"Lvl.2", "70", "2 / 3", true}));
    EXPECT_TRUE(g.audio().played.empty()) << "a purchase makes no sound";
}

TEST_F(UpgradeElementTest, TooFewCoinsOnlyOpensThePopupWithTheShortfall)
{
    const UpgradeSO item = Item(UpgradeType::IncreaseMaxOfflineGems, UpgradeRoomType::Additional);
    UpgradeElement& row = Row(item);
    user().currency.Coins.SetValue(60);
    Forget();
    // The click succeeds because the button stays on when coins are short; the refusal happens
    // inside the action, which opens the popup.
    EXPECT_TRUE(Press(row));
    EXPECT_EQ(EntryOf(item).level, 0);
    EXPECT_DOUBLE_EQ(Coins(), 60);
    EXPECT_FALSE(Saved());
    EXPECT_TRUE(popup->isEnabled);
    // The price is 100 and the player has 60, so 40 are missing.
    EXPECT_EQ(popup->description->text, "Not enough 40!");
    EXPECT_EQ(Texts(row), (RowTexts{"Lvl.1", "100", "1 / 4", true}));
}

TEST_F(UpgradeElementTest, FamilyIncomePurchaseRecalculatesTheRateAtOnce)
{
    progress().SpawnerCells = {SpawnerCell(0), SpawnerCell(1)};
    progress().SpawnerCells[0].Mob = MobReference("ZombieFirst");
    progress().SpawnerCells[1].Mob = MobReference("SlimeFirst");
    // The rate is stored in the record rather than worked out on reading, so it is calculated once
    // here to give the starting point.
    SpawnerIncome::RecalculateIncomeFromSpawners(progress().Income);
    ASSERT_DOUBLE_EQ(progress().Income.coinsPerSecond, 10 + 4);
    progress().CurrentMob = MobReference("ZombieFirst"); // the Zombie family is reached

    const UpgradeSO item = Item(UpgradeType::IncreaseMaxSpawnerCellsIncome, UpgradeRoomType::Main, MobType::Zombie,
                                {1, 1.5, 2}, {100, 200, 0});
    UpgradeElement& row = Row(item);
    // Whoever hears of the level-up (the dungeon's stored damage, the mining room) reads the new value.
    double heard = 0;
    Subscription levelUp = Upgrade::onLevelUp.Subscribe([&] { heard = EntryOf(item).value; });
    Forget();
    ASSERT_TRUE(Press(row));
    EXPECT_DOUBLE_EQ(Entry(UpgradeType::IncreaseMaxSpawnerCellsIncome, MobType::Zombie, UpgradeRoomType::Main).value,
                     1.5);
    EXPECT_DOUBLE_EQ(heard, 1.5);
    // Only the Zombie share grows, 10 * 1.5 = 15, while the Slime cell still gives 4.
    EXPECT_DOUBLE_EQ(progress().Income.coinsPerSecond, 15 + 4);
    EXPECT_TRUE(SavedAsIs());
    // The Slime row was not built in this test, so its entry still has the neutral multiplier of 1
    // and leaves the Slime income as it was.
    EXPECT_DOUBLE_EQ(progress().Upgrades.GetUpgradeMultiplierByType(UpgradeType::IncreaseMaxSpawnerCellsIncome,
                                                                    MobType::Slime, PotionType::None,
                                                                    UpgradeRoomType::Main),
                     1)
        << "a family whose row was never shown";
}

TEST_F(UpgradeElementTest, SettingUpARowBringsTheEntryInLineWithTheCatalogue)
{
    const UpgradeSO item = Item(UpgradeType::IncreaseMaxFightingCellsDPS, UpgradeRoomType::Fighting, MobType::Zombie,
                                {1.25, 2, 3}, {10, 20, 0});
    Upgrade& entry = EntryOf(item);
    entry.level = 1;
    entry.value = 99; // e.g. the catalogue's values changed since the last session
    Row(item);
    // Level 1 selects row 1 of the table, so the stored 99 is replaced by 2. The level is what
    // counts; the value is derived from it.
    EXPECT_DOUBLE_EQ(entry.value, 2);
}

TEST_F(UpgradeElementTest, CellUpgradeIsLimitedByThePlayerLevel)
{
    const UpgradeSO item = Item(UpgradeType::BuyNewSpawnerCell, UpgradeRoomType::Main);
    // The counts are spawner, board and fighting cells, in that order. Two cells against a limit
    // of two leave no room for a third.
    GiveCells(2, 0, 0);
    progress().CanUnlockedSpawnerCells = 2;
    EntryOf(item).level = 1;
    UpgradeElement& row = Row(item);
    // The hint takes the place of the level, while the price and the progress stay visible on a
    // disabled button.
    EXPECT_EQ(Texts(row), (RowTexts{"Your lvl too low", "200", "2 / 4", false}));
    EXPECT_FALSE(Press(row));

    progress().CanUnlockedSpawnerCells = 3;
    // Raising the limit in the record does not by itself refresh this row within the test, so it
    // is told to read the record again.
    row.ReInit();
    EXPECT_EQ(Texts(row), (RowTexts{"Lvl.2", "200", "2 / 4", true}));
    Forget();
    ASSERT_TRUE(Press(row));
    EXPECT_EQ(progress().SpawnerCells.size(), 3u) << "the game manager added the cell";
    EXPECT_EQ(progress().SpawnerCells.back().index, 2);
    EXPECT_TRUE(progress().SpawnerCells.back().Mob.IsEmpty());
    EXPECT_TRUE(SavedAsIs());
    // The new cell uses up the raised limit, 3 of 3, so the same press that succeeded turns the
    // button off again.
    EXPECT_EQ(Texts(row), (RowTexts{"Your lvl too low", "300", "3 / 4", false}));
}

TEST_F(UpgradeElementTest, CellUpgradeAtItsLastRowShowsMaxNotTheLevelHint)
{
    const UpgradeSO item = Item(UpgradeType::BuyNewMobCell, UpgradeRoomType::Main, MobType::None, 3);
    GiveCells(0, 4, 0);
    progress().CanUnlockedMobsCells = 4;
    EntryOf(item).level = 2;
    // Both conditions hold here, 4 cells of 4 allowed and level 2 of a three-row table; the end of
    // the table has to win, as a higher player level would not help.
    EXPECT_EQ(Texts(Row(item)), (RowTexts{"Lvl. MAX", "max.", "3 / 3", false}));

    // Below the limit but at the last row: still the maximum.
    progress().CanUnlockedMobsCells = 9;
    EXPECT_EQ(Texts(Row(item)), (RowTexts{"Lvl. MAX", "max.", "3 / 3", false}));
}

TEST_F(UpgradeElementTest, EachCellKindCountsItsOwnCellsAgainstItsOwnLimit)
{
    // One spawner cell of 2 allowed leaves room, while 3 board cells of 3 and 2 fighting cells of
    // 2 do not. Mixing up two counts or limits would change an answer.
    GiveCells(1, 3, 2);
    progress().CanUnlockedSpawnerCells = 2;
    progress().CanUnlockedMobsCells = 3;
    progress().CanUnlockedFightingCells = 2;
    struct Case {
        UpgradeType type;
        UpgradeRoomType room;
        bool canBuy;
    };
    for (Case c : {Case{UpgradeType::BuyNewSpawnerCell, UpgradeRoomType::Main, true},
                   Case{UpgradeType::BuyNewMobCell, UpgradeRoomType::Main, false},
                   Case{UpgradeType::BuyNewFightingCell, UpgradeRoomType::Fighting, false}}) {
        UpgradeElement& row = Row(Item(c.type, c.room));
        // Starts as the opposite of the expected answer, so a call that left it unwritten would
        // fail.
        bool canUpgrade = !c.canBuy;
        UpgradeType cellType = UpgradeType::None;
        row.CheckIfCanUpgrade(canUpgrade, cellType);
        EXPECT_EQ(canUpgrade, c.canBuy) << static_cast<int>(c.type);
        EXPECT_EQ(cellType, c.canBuy ? c.type : UpgradeType::None) << static_cast<int>(c.type);
    }
}

TEST_F(UpgradeElementTest, LevelPastTheTableReadsAsTheMaximumInsteadOfFailing)
{
    const UpgradeSO item =
        Item(UpgradeType::IncreaseMaxOfflineGems, UpgradeRoomType::Additional, MobType::None, {0, 1, 2}, {10, 20, 0});
    EntryOf(item).level = 7; // a damaged record or a shortened table
    UpgradeElement& row = Row(item);
    // The shown number is still level + 1, here 8, even though the table has 3 rows; the value
    // below is held to the last row.
    EXPECT_EQ(Texts(row), (RowTexts{"Lvl. MAX", "max.", "8 / 3", false}));
    EXPECT_DOUBLE_EQ(EntryOf(item).value, 2) << "the last row's value";
    row.SetButtonAction();
    EXPECT_EQ(EntryOf(item).level, 7);
    EXPECT_DOUBLE_EQ(Coins(), 10000);
}

TEST_F(UpgradeElementTest, ALevelAtTheIntegerLimitReadFromARecordShowsWithoutOverflowing)
{
    const UpgradeSO item =
        Item(UpgradeType::IncreaseMaxOfflineGems, UpgradeRoomType::Additional, MobType::None, {0, 1, 2}, {10, 20, 0});
    // The level is planted in the written JSON and read back, so the reader has to accept it too,
    // not just the row.
    JsonValue text = JsonValue::parse(UserJson::Write(user()));
    for (JsonValue& entry : text["userProgress"]["Upgrades"]["Upgrades"])
        if (entry["UpgradeType"] == static_cast<int>(UpgradeType::IncreaseMaxOfflineGems)) entry["level"] = 2147483647;
    // This replaces the whole record, so the entry is looked up again afterwards rather than
    // through an older reference.
    user() = UserJson::Read(text.dump());
    ASSERT_EQ(EntryOf(item).level, 2147483647);

    UpgradeElement& row = Row(item);
    // 2147483647 is the largest 32-bit int and level + 1 would overflow it, which is undefined
    // behaviour for a signed int. The text therefore shows the level itself, unlike level 7, which
    // reads as 8.
    EXPECT_EQ(Texts(row), (RowTexts{"Lvl. MAX", "max.", "2147483647 / 3", false}));
    EXPECT_FLOAT_EQ(row._progressSlider->value(), 3) << "a full bar";
    // A further level-up has to stay at the limit instead of wrapping to a negative level.
    EntryOf(item).LevelUp();
    EXPECT_EQ(EntryOf(item).level, 2147483647);
}

TEST_F(UpgradeElementTest, PicturesAndTextsFollowTheKind)
{
    // The family must be reached first, or the row would show its locked title and no real texts.
    progress().CurrentMob = MobReference("ZombieFirst");
    UpgradeSO family = Item(UpgradeType::IncreaseMaxSpawnerCellsIncome, UpgradeRoomType::Main, MobType::Zombie);
    // Filling this in turns the additional picture on; the row then shows "icon/coin", not the
    // name given here.
    family.additionalSprite = "upgrade_income";
    UpgradeElement& familyRow = Row(family);
    EXPECT_TRUE(familyRow._mobTitleContainer->activeSelf());
    EXPECT_FALSE(familyRow._upgradeImage->gameObject().activeSelf());
    EXPECT_EQ(familyRow._mobTitleImage->sprite, "mob/ZombieFirst");
    EXPECT_TRUE(familyRow._additionalImage->gameObject().activeSelf());
    EXPECT_EQ(familyRow._additionalImage->sprite, "icon/coin");
    EXPECT_EQ(familyRow._titleName->text, "Income: Zombie");
    EXPECT_EQ(familyRow._description->text, "More coins from every Zombie!");

    // A row shows either the mob picture in its container or the plain upgrade picture, so the two
    // checks below mirror those of the family row.
    UpgradeElement& cellRow = Row(Item(UpgradeType::BuyNewSpawnerCell, UpgradeRoomType::Main));
    EXPECT_FALSE(cellRow._mobTitleContainer->activeSelf());
    EXPECT_TRUE(cellRow._upgradeImage->gameObject().activeSelf());
    EXPECT_EQ(cellRow._upgradeImage->sprite, "cell/spawner");
    EXPECT_FALSE(cellRow._additionalImage->gameObject().activeSelf());
    EXPECT_EQ(cellRow._titleName->text, "Spawner cells");
    EXPECT_EQ(cellRow._description->text, "One more cell where mobs earn coins");
}

TEST_F(UpgradeElementTest, TitlesByKind)
{
    struct Case {
        UpgradeType type;
        MobType mob;
        // Whether the kind supplies its own texts. When false, the row falls back to the name and
        // description stored in the item, as the end of the test shows.
        bool own;
        const char* name;
        const char* description;
    };
    const Case cases[] = {
        {UpgradeType::IncreaseMaxOfflineCoins, MobType::None, true, "Offline coins",
         "Earn more coins while you are away"},
        {UpgradeType::IncreaseMaxOfflineGems, MobType::None, true, "Offline gems", "Earn more gems while you are away"},
        {UpgradeType::BuyNewFightingCell, MobType::None, true, "Dungeon cells", "One more fighting cell"},
        {UpgradeType::BuyNewMobCell, MobType::None, true, "Board cells", "One more cell on the board"},
        // The table lacks the damage title: it reads empty, the family name still follows.
        {UpgradeType::IncreaseMaxFightingCellsDPS, MobType::Stray, true, " Stray", "Harder hits from every Stray!"},
        {UpgradeType::IncreaseMaxMiningCellsIncome, MobType::Slime, false, "", ""},
        {UpgradeType::IncreaseMaxPotionDuration, MobType::None, false, "", ""},
    };
    for (const Case& c : cases) {
        UpgradeSO item = Item(c.type, UpgradeRoomType::Main, c.mob);
        std::string name, description;
        EXPECT_EQ(item.GetUpgradeNameAndDescription(name, description), c.own) << c.name;
        if (!c.own) continue;
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(description, c.description);
    }
    UpgradeElement& fallback =
        Row(Item(UpgradeType::IncreaseMaxMiningCellsIncome, UpgradeRoomType::Mining, MobType::Slime));
    EXPECT_EQ(fallback._titleName->text, "fallback name");
    EXPECT_EQ(fallback._description->text, "fallback description");
}

// The mining room keeps no limit in the record: the level table's miningCells row is the allowance.
TEST_F(UpgradeElementTest, MiningCellUpgradeIsLimitedByTheLevelTablesMiningColumn)
{
    auto table = std::make_shared<UserProgressDatabase>();
    // The last number is the mining allowance and the position in the list is the player level, so
    // level 1 allows one cell and level 2 allows two.
    for (int cells : {0, 1, 2}) table->progressByLevels.push_back({0, 1, 1, 1, cells});
    UserProgressDatabase::SetInstance(table);
    const UpgradeSO item = Item(UpgradeType::IncreaseMaxMiningCellsCount, UpgradeRoomType::Mining);
    progress().MiningCells.emplace_back(0);
    progress().Level.userLevel = 1;
    UpgradeElement& row = Row(item);
    // One cell is owned and level 1 allows one, so the row looks up the table for the first level
    // with a larger allowance, which is 2.
    EXPECT_EQ(Texts(row), (RowTexts{"Needs lvl 2", "100", "1 / 4", false})) << "names the level that allows more";

    progress().Level.userLevel = 2;
    row.ReInit();
    EXPECT_EQ(Texts(row), (RowTexts{"Lvl.1", "100", "1 / 4", true}));
    bool canUpgrade = false;
    UpgradeType cellType = UpgradeType::None;
    row.CheckIfCanUpgrade(canUpgrade, cellType);
    EXPECT_TRUE(canUpgrade);
    EXPECT_EQ(cellType, UpgradeType::IncreaseMaxMiningCellsCount);

    // Two cells at the table's last row: no level allows a third, so the row is done, not waiting.
    progress().MiningCells.emplace_back(1);
    row.ReInit();
    // The cell was added straight to the record without a purchase, so the upgrade's level is
    // still 0 and the count stays at "1 / 4".
    EXPECT_EQ(Texts(row), (RowTexts{"Lvl. MAX", "max.", "1 / 4", false}));
    // A level further up that allows more is the one named, skipping rows that do not.
    table->progressByLevels.push_back({0, 1, 1, 1, 2});
    // The two new rows are levels 3 and 4. Level 3 still allows two cells, so the hint passes over
    // it and names level 4.
    table->progressByLevels.push_back({0, 1, 1, 1, 3});
    row.ReInit();
    EXPECT_EQ(Texts(row), (RowTexts{"Needs lvl 4", "100", "1 / 4", false}));
    // The instance is shared by the whole process, so the table is taken away again before other
    // tests run.
    UserProgressDatabase::SetInstance(nullptr);
}

// A family after the spawn kind's keeps its row's name and price to itself and sells nothing; reaching it
// opens the row where it stands.
TEST_F(UpgradeElementTest, AFamilyNotReachedYetIsLockedUntilItIs)
{
    progress().CurrentMob = MobReference("SlimeSecond");
    const UpgradeSO item = Item(UpgradeType::IncreaseMaxSpawnerCellsIncome, UpgradeRoomType::Main, MobType::Zombie);
    UpgradeElement& row = Row(item);
    EXPECT_TRUE(row.FamilyNotReached());
    EXPECT_EQ(row._titleName->text, UpgradeElement::kLockedTitle);
    EXPECT_EQ(row._description->text, UpgradeElement::kLockedDescription);
    EXPECT_EQ(Texts(row), (RowTexts{"Locked", "?", "", false}));
    EXPECT_EQ(row._mobTitleImage->color, UpgradeElement::kSilhouette);
    const double coins = user().currency.Coins.Value();
    // The button is off while the family is locked, so the click is refused and the coins stay as
    // they were.
    EXPECT_FALSE(Press(row));
    EXPECT_EQ(user().currency.Coins.Value(), coins);

    // The spawn kind is the second Slime, yet the whole Slime family counts as reached: the
    // comparison is by family, not by mob.
    const UpgradeSO slime = Item(UpgradeType::IncreaseMaxSpawnerCellsIncome, UpgradeRoomType::Main, MobType::Slime);
    EXPECT_FALSE(Row(slime).FamilyNotReached()) << "the spawn kind's own family";

    progress().CurrentMob = MobReference("ZombieFirst");
    // No ReInit here: one step of the game is enough for a locked row to notice that its family
    // was reached and restore its texts and colour.
    g.Step();
    EXPECT_FALSE(row.FamilyNotReached());
    EXPECT_EQ(row._titleName->text, "Income: Zombie");
    EXPECT_EQ(Texts(row), (RowTexts{"Lvl.1", "100", "1 / 4", true}));
    EXPECT_EQ(row._mobTitleImage->color, Color::White());
}
