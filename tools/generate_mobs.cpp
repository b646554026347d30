// Writes data/mobs.json from the first kind's hand-set numbers and the catalogue authoring rule.
// Usage: generate_mobs [OUTPUT]   (default: the repository's data/mobs.json)
#include "board/MobCatalogueAuthoring.h"
#include "board/MobsDatabase.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    std::string path = argc > 1 ? argv[1] : std::string(BLOCKMERGE_SOURCE_DIR) + "/data/mobs.json";
    MobsDatabase database;
    database.MobSO = MobCatalogueAuthoring::Generate(MobCatalogueAuthoring::FirstKind());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << database.ToJsonText();
    if (!out.flush()) {
        std::fprintf(stderr, "generate_mobs: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("generate_mobs: %zu mob kinds written to %s\n", database.MobSO.size(), path.c_str());
    return 0;
}
