#include "economy/UpgradeCatalogueAuthoring.h"

#include "core/EnumExtensions.h"

#include <algorithm>
#include <cmath>
#include <iterator>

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

// Later families' health outgrows their damage (x33.6 against x6.7 a family) and their prices outgrow their
// income (x16.7 against x4.5), so each family gets more rows of a steeper multiplier, priced lower against its
// first kind's cost. The price scale paces the early chapters, where the rows are what the player saves for
// (Skeleton's is dearer and Spider's cheaper than their neighbours' so that the Skeleton chapter is not
// half the Spider one); later the damage ceilings set the pace, and the scale only has to let the rows be
// bought within the chapter (Stray's 57 damage rows at 0.0004 cost over a day of its income). Index:
// family, Slime first.
constexpr double kFamilyPriceScale[] = {1, 0.678, 2.6, 0.07, 0.045, 0.003, 0.00108, 0.000345, 0.0001};

Curve FamilyCurve(int family, double firstCost, UpgradeType type)
{
    // The first chapter's numbers: +0.25 a row up to 3.25, from ten spawns of its first kind.
    if (family == 0) return {1, 0.25, 1, firstCost * 10, 1.9};
    using A = UpgradeCatalogueAuthoring;
    const double growth =
        type == UpgradeType::IncreaseMaxFightingCellsDPS && family >= 2 ? A::kDamageValueGrowth : A::kFamilyValueGrowth;
    return {1, 0, growth, firstCost * 10 * kFamilyPriceScale[family], A::kFamilyValueGrowth};
}

void AddFamilyUpgrades(UpgradesDatabase& db, const std::vector<MobSO>& mobs, UpgradeType type, UpgradeRoomType room,
                       const std::string& icon, const std::string& what)
{
    int family = 0;
    for (const MobSO* head : FamilyHeads(mobs)) {
        std::string name(EnumExtensions::GetName(head->MobType));
        UpgradeSO item = Item(type, room, head->MobType, head->MobSprite, icon, what + " " + name,
                              "More " + what + " for every " + name + "!");
        const int scaleIndex = std::min<int>(family, std::size(kFamilyPriceScale) - 1);
        const int rows = type == UpgradeType::IncreaseMaxFightingCellsDPS
                             ? UpgradeCatalogueAuthoring::DamageRows(family)
                             : UpgradeCatalogueAuthoring::FamilyRows(family);
        FillLevels(item, rows, FamilyCurve(scaleIndex, head->MobCost, type));
        db.UpgradesSO.push_back(std::move(item));
        ++family;
    }
}

// The cap doubles a row, and a row costs 1/120 of the cap it gives: a player who keeps the cap at a
// few hours of income pays a few minutes of income for each row.
void FillOfflineCoins(UpgradeSO& item)
{
    using A = UpgradeCatalogueAuthoring;
    for (int level = 0; level < A::kOfflineCoinsRows; ++level) {
        Upgrade row;
        row.level = level;
        const double cap = 100 * std::pow(2.0, level);
        row.value = A::RoundPrice(cap);
        row.upgradePrice = A::RoundPrice(2 * cap / 120);
        item.Levels.push_back(row);
    }
}
} // namespace

double UpgradeCatalogueAuthoring::RoundPrice(double price)
{
    if (price <= 0) return 0;
    const double exponent = std::floor(std::log10(price)) - 1;
    // Below ten, divide by a whole power of ten so that 3.3 is written 3.3, not 3.3000000000000003.
    if (exponent < 0) return std::round(price * std::pow(10.0, -exponent)) / std::pow(10.0, -exponent);
    const double unit = std::pow(10.0, exponent);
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
    FillOfflineCoins(offline);
    db.UpgradesSO.push_back(std::move(offline));
    return db;
}
