// Writes data/upgrades.json from the upgrade authoring curves, pricing family upgrades from data/mobs.json.
// Usage: generate_upgrades [MOBS_JSON [OUTPUT]]
#include "board/MobsDatabase.h"
#include "core/CatalogueError.h"
#include "economy/UpgradeCatalogueAuthoring.h"

#include <cstdio>
#include <fstream>
#include <string>

// Loads the mob catalogue and derives the upgrades in memory before the output is opened, so a
// CatalogueError from either step leaves an existing upgrades file untouched. The prices come from
// the loaded mobs, so run this again whenever that file changes.
int main(int argc, char** argv)
{
    std::string data = std::string(BLOCKMERGE_SOURCE_DIR) + "/data/";
    std::string mobsPath = argc > 1 ? argv[1] : data + "mobs.json";
    std::string path = argc > 2 ? argv[2] : data + "upgrades.json";
    try {
        auto mobs = MobsDatabase::LoadFromFile(mobsPath);
        UpgradesDatabase database = UpgradeCatalogueAuthoring::Generate(mobs->MobSO);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << database.ToJsonText();
        // Stream failures do not throw here. The flush pushes out buffered text, so a failed open
        // or write is caught before success is reported.
        if (!out.flush()) {
            std::fprintf(stderr, "generate_upgrades: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("generate_upgrades: %zu upgrades written to %s\n", database.UpgradesSO.size(), path.c_str());
        return 0;
    } catch (const CatalogueError& error) {
        std::fprintf(stderr, "generate_upgrades: %s\n", error.what());
        return 1;
    }
}
