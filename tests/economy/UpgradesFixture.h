/*
 * Sets up the world that upgrade tests run in: audio, English texts, a pop-up, a funded wallet and
 * a game manager, followed by one engine step. Item builds catalogue entries, GiveCells decides
 * how many cells the player owns, and EntryOf reaches the player's own record of a catalogue item.
 * Texts then gathers what a row shows into one value, so a test can compare level, price, count
 * and button state in a single expectation and get a readable message on a mismatch.
 */
#pragma once
#include "board/GameManager.h"
#include "economy/EconomyFixture.h"
#include "economy/UpgradeElement.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "scenes/templates/NoCurrencyPopupTemplate.h"
#include "ui/NoCurrencyController.h"

#include <string>
#include <vector>

// What a row shows: level text, price text, count text, and whether its button takes presses.
struct UpgradeRowTexts {
    std::string level, price, count;
    bool interactable;
    bool operator==(const UpgradeRowTexts&) const = default;
};

// Lets the test framework print a row in a failed comparison, for example {Lvl.1 | 100 | 1 / 4 |
// interactable}, in place of raw bytes.
inline std::ostream& operator<<(std::ostream& out, const UpgradeRowTexts& t)
{
    return out << "{" << t.level << " | " << t.price << " | " << t.count << " | "
               << (t.interactable ? "interactable" : "off") << "}";
}

// A player with coins, the interface texts of the upgrade rows, the not-enough-funds pop-up and a
// started game manager (it adds the cells that cell upgrades buy).
class UpgradesTest : public EconomyTest {
protected:
    UpgradesTest()
    {
        MakeAudio();
        MakeLocalization("English",
                         {{"upgrade_offline_gold_tittle", "Offline coins"},
                          {"upgrade_offline_gold_description", "Earn more coins while you are away"},
                          {"upgrade_offline_gems_tittle", "Offline gems"},
                          {"upgrade_offline_gems_description", "Earn more gems while you are away"},
                          {"upgrade_spawner_cells", "Spawner cells"},
                          {"upgrade_spawner_cells_count_description", "One more cell where mobs earn coins"},
                          {"upgrade_damage_cells", "Dungeon cells"},
                          {"upgrade_dungeon_cells_count_description", "One more fighting cell"},
                          {"upgrade_mob_cells", "Board cells"},
                          {"upgrade_mob_cells_description", "One more cell on the board"},
                          {"upgrade_mob_income_tittle", "Income:"},
                          {"upgrade_mob_income_description", "More coins from every"},
                          {"upgrade_mob_dps_description", "Harder hits from every"},
                          {"no_currency_warning", "Not enough"}},
                         {});
        popup = &NoCurrencyPopupTemplate::Build(nullptr);
        manager = &GameObject::Create("GameManager").AddComponent<GameManager>();
        // Enough for the prices of the default tables, whose dearest step in a four-row item costs
        // 400.
        user().currency.Coins.SetValue(10000);
        interfaceRoot = &GameObject::Create("Interface");
        interfaceRoot->AddComponent<Canvas>();
        // Runs after the manager and the interface objects exist, so they have been through a step
        // before a test body builds anything on top of them.
        g.Step();
    }

    // A level table: row L holds value values[L] and price prices[L].
    static UpgradeSO Item(UpgradeType type, UpgradeRoomType room, MobType mob, const std::vector<double>& values,
                          const std::vector<double>& prices)
    {
        // The loop runs over values and reads prices at the same index, so prices needs at least
        // as many elements as values.
        UpgradeSO item;
        item.UpgradeType = type;
        item.UpgradeRoomType = room;
        item.MobType = mob;
        item.upgradeName = "fallback name";
        item.upgradeDescription = "fallback description";
        item.upgradeSprite = mob == MobType::None ? "upgrade_spawner_cell" : "ZombieFirst";
        for (size_t i = 0; i < values.size(); ++i) {
            Upgrade row;
            row.value = values[i];
            row.upgradePrice = prices[i];
            item.Levels.push_back(row);
        }
        return item;
    }
    // Fills the table by rule: values 1, 2, 3, 4 and prices 100, 200, 300, 400 for the default
    // four rows, so an expected price can be read off the row index.
    static UpgradeSO Item(UpgradeType type, UpgradeRoomType room, MobType mob = MobType::None, int rows = 4)
    {
        std::vector<double> values, prices;
        for (int i = 0; i < rows; ++i) {
            values.push_back(1 + i);
            prices.push_back(100.0 * (i + 1));
        }
        return Item(type, room, mob, values, prices);
    }

    // Replaces the cells instead of adding to them, and numbers each kind from 0 upwards.
    // GiveCells(1, 2, 1) leaves spawner 0, board cells 0 and 1, and fighting cell 0.
    void GiveCells(size_t spawners, size_t mobs, size_t fights)
    {
        progress().SpawnerCells.clear();
        progress().MobCells.clear();
        progress().FightCells.clear();
        for (size_t i = 0; i < spawners; ++i) progress().SpawnerCells.emplace_back(static_cast<int>(i));
        for (size_t i = 0; i < mobs; ++i) progress().MobCells.emplace_back(static_cast<int>(i));
        for (size_t i = 0; i < fights; ++i) progress().FightCells.emplace_back(static_cast<int>(i));
    }
    // Looks up by type, family, room and potion together. The result is a reference, so a test can
    // change the record through it.
    Upgrade& EntryOf(const UpgradeSO& item)
    {
        return Entry(item.UpgradeType, item.MobType, item.UpgradeRoomType, item.PotionType);
    }
    double Coins() { return user().currency.Coins.Value(); }

    using RowTexts = UpgradeRowTexts;
    static RowTexts Texts(const UpgradeElement& row)
    {
        return {row._currentLevel->text, row._upgradePrice->text, row._maxUpgradesInfo->text,
                row._button->interactable};
    }

    // Plain pointers filled by the constructor; the fixture does not delete these objects itself.
    NoCurrencyController* popup = nullptr;
    GameManager* manager = nullptr;
    GameObject* interfaceRoot = nullptr;
};
