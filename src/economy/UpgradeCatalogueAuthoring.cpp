#include "economy/UpgradeCatalogueAuthoring.h"

#include "core/EnumExtensions.h"

#include <cmath>

namespace {
UpgradeSO Item(UpgradeType type, UpgradeRoomType room, MobType mob, std::string sprite, std::string additional,
               std::string name, std::string description)
{
    UpgradeSO item;
    item.UpgradeType = type;
    item.UpgradeRoomType = room;
    item.MobType = mob;
    item.upgradeSprite = std::move(sprite);
    item.additionalSprite = std::move(additional);
    item.upgradeName = std::move(name);
    item.upgradeDescription = std::move(description);
    return item;
}

// value(L) = value0 + valueStep * L, or value0 * valueGrowth^L; price(L) = price0 * priceGrowth^L.
struct Curve {
    double value0;
    double valueStep;
    double valueGrowth;
    double price0;
    double priceGrowth;
};

void FillLevels(UpgradeSO& item, int rows, const Curve& curve)
{
    for (int level = 0; level < rows; ++level) {
        Upgrade row;
        row.level = level;
        row.value = curve.valueGrowth == 1
                        ? curve.value0 + curve.valueStep * level
                        : UpgradeCatalogueAuthoring::RoundPrice(curve.value0 * std::pow(curve.valueGrowth, level));
        row.upgradePrice = UpgradeCatalogueAuthoring::RoundPrice(curve.price0 * std::pow(curve.priceGrowth, level));
        item.Levels.push_back(row);
    }
}

// The first kind of every family, in catalogue order.
std::vector<const MobSO*> FamilyHeads(const std::vector<MobSO>& mobs)
{
    std::vector<const MobSO*> heads;
    for (const auto& kind : mobs)
        if (kind.MobTier == MobTier::First) heads.push_back(&kind);
    return heads;
}

void AddFamilyUpgrades(UpgradesDatabase& db, const std::vector<MobSO>& mobs, UpgradeType type, UpgradeRoomType room,
                       const std::string& icon, const std::string& what)
{
    for (const MobSO* head : FamilyHeads(mobs)) {
        std::string family(EnumExtensions::GetName(head->MobType));
        UpgradeSO item = Item(type, room, head->MobType, head->MobSprite, icon, what + " " + family,
                              "More " + what + " for every " + family + "!");
        // Worth buying while the player spawns that family: ten spawns of its first kind.
        FillLevels(item, UpgradeCatalogueAuthoring::kFamilyRows, {1, 0.25, 1, head->MobCost * 10, 1.9});
        db.UpgradesSO.push_back(std::move(item));
    }
}
} // namespace

double UpgradeCatalogueAuthoring::RoundPrice(double price)
{
    if (price <= 0) return 0;
    double unit = std::pow(10.0, std::floor(std::log10(price)) - 1);
    return std::round(price / unit) * unit;
}

UpgradesDatabase UpgradeCatalogueAuthoring::Generate(const std::vector<MobSO>& mobs)
{
    UpgradesDatabase db;
    using enum UpgradeType;

    // Value = cells owned at that level.
    UpgradeSO mobCell = Item(BuyNewMobCell, UpgradeRoomType::Main, MobType::None, "upgrade_mob_cell", "", "Board cell",
                             "One more cell on the board.");
    FillLevels(mobCell, kMobCellRows, {1, 1, 1, 60, 1.6});
    db.UpgradesSO.push_back(std::move(mobCell));

    UpgradeSO spawnerCell = Item(BuyNewSpawnerCell, UpgradeRoomType::Main, MobType::None, "upgrade_spawner_cell", "",
                                 "Spawner cell", "One more cell that earns coins.");
    FillLevels(spawnerCell, kSpawnerCellRows, {0, 1, 1, 80, 2});
    db.UpgradesSO.push_back(std::move(spawnerCell));

    AddFamilyUpgrades(db, mobs, IncreaseMaxSpawnerCellsIncome, UpgradeRoomType::Main, "upgrade_income", "income");

    UpgradeSO fightCell = Item(BuyNewFightingCell, UpgradeRoomType::Fighting, MobType::None, "upgrade_fight_cell", "",
                               "Dungeon cell", "One more cell that fights the boss.");
    FillLevels(fightCell, kFightCellRows, {1, 1, 1, 300, 2.5});
    db.UpgradesSO.push_back(std::move(fightCell));

    AddFamilyUpgrades(db, mobs, IncreaseMaxFightingCellsDPS, UpgradeRoomType::Fighting, "upgrade_damage", "damage");

    // Value = mining cells owned at that level; the first comes with the level that opens the room.
    UpgradeSO miningCell = Item(IncreaseMaxMiningCellsCount, UpgradeRoomType::Mining, MobType::None,
                                "upgrade_mining_cell", "", "Mining cell", "One more cell that mines resources.");
    FillLevels(miningCell, kMiningCellRows, {1, 1, 1, 1500, 3});
    db.UpgradesSO.push_back(std::move(miningCell));

    // Row 0 is the cap the tutorial grants.
    UpgradeSO offline = Item(IncreaseMaxOfflineCoins, UpgradeRoomType::Additional, MobType::None,
                             "upgrade_offline_coins", "", "Offline coins", "Earn more coins while away.");
    FillLevels(offline, kOfflineCoinsRows, {100, 0, 2.5, 200, 2.5});
    db.UpgradesSO.push_back(std::move(offline));
    return db;
}
