// Writes the desktop icon (packaging/blockmerge.png): the crowned slime, 256 pixels square.
//   app_icon OUT.png [--data DIR]
#include "platform/assets/ArtError.h"
#include "platform/assets/PngWriter.h"
#include "scenes/art/SpriteFactory.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/art/TierMarks.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    std::string data = std::string(BLOCKMERGE_SOURCE_DIR) + "/data";
    if (argc == 4 && std::string(argv[2]) == "--data") data = argv[3];
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: app_icon OUT.png [--data DIR]\n");
        return 2;
    }
    try {
        const auto sprites = SpriteFactory::BuildAll(data);
        // The plain picture: an icon carries no tier number.
        const RgbaImage& slime = sprites.at(TierMarks::PlainId(SpriteIds::Mob(MobType::Slime, MobTier::Last)));
        const RgbaImage icon = slime.Scaled(256 / slime.Width());
        if (!PngWriter::WriteFile(argv[1], icon)) {
            std::fprintf(stderr, "app_icon: cannot write %s\n", argv[1]);
            return 1;
        }
    } catch (const ArtError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
