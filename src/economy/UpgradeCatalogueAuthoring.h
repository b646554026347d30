#pragma once
#include "board/MobSO.h"
#include "economy/UpgradesDatabase.h"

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
    static constexpr int kFamilyRows = 10;       // income and damage multipliers 1 to 3.25
    static constexpr int kOfflineCoinsRows = 20; // offline coin cap 100 to 3.6 billion

    static UpgradesDatabase Generate(const std::vector<MobSO>& mobs);

    // Two significant digits, so prices read well in the short number form.
    static double RoundPrice(double price);
};
