#pragma once
#include "board/MobSO.h"
#include "economy/UpgradesDatabase.h"
#include <iterator>

#include <vector>

// How the upgrade catalogue is authored: level tables follow a few price and value curves, and the
// per-family upgrades are priced from the family's first mob kind. tools/generate_upgrades writes the
// result to data/upgrades.json; a test keeps the two equal.
class UpgradeCatalogueAuthoring {
public:
    // Level-table lengths. A cell table of N rows allows N - 1 purchases; after the tutorial the player
    // owns 2 board cells at level 1, 1 spawner cell at level 1 and 1 fighting cell at level 0.
    static constexpr int kMobCellRows = 12;      // up to 12 board cells
    static constexpr int kSpawnerCellRows = 7;   // up to 6 spawner cells
    static constexpr int kFightCellRows = 4;     // up to 4 fighting cells
    static constexpr int kMiningCellRows = 4;    // up to 4 mining cells, the first free
    static constexpr int kOfflineCoinsRows = 45; // offline coin cap 100 to 1.8e15, doubling
    // Income and damage multipliers: Slime 10 rows, 1 to 3.25; family f after it 8 + 3f rows, each row's
    // price x1.25 the one before. Income rows grow x1.25 (Zombie 1 to 9.3 ... Stray 1 to 1000); damage rows
    // x1.25 for Zombie and x1.15 from Skeleton on, with more rows from Spider on (1 for Spider, then 4, 7,
    // 11, 15, 20). A late chapter is spent with its rows bought out, so the damage ceilings set its length:
    // the first boss of a family falls to the family before at its ceiling, the others to the family's
    // own: the ceilings (11, 25, 58, 150, 410 and 1,200 from Spider) keep each chapter under twice the last.
    static constexpr double kFamilyValueGrowth = 1.25;
    static constexpr double kDamageValueGrowth = 1.15;
    // Damage rows beyond the income rows, by family from Slime.
    static constexpr int kExtraDamageRows[] = {0, 0, 0, 1, 4, 7, 11, 15, 20};
    static constexpr int FamilyRows(int family) { return family == 0 ? 10 : 8 + 3 * family; }
    static constexpr int DamageRows(int family)
    {
        constexpr int known = static_cast<int>(std::size(kExtraDamageRows));
        return FamilyRows(family) + kExtraDamageRows[family < known ? family : known - 1];
    }

    static UpgradesDatabase Generate(const std::vector<MobSO>& mobs);

    // Two significant digits, so prices read well in the short number form.
    static double RoundPrice(double price);
};
