#pragma once
#include "core/Enums.h"
#include "platform/assets/ArtLibrary.h"
#include "platform/assets/RgbaImage.h"

#include <filesystem>
#include <map>
#include <string>

// Builds every sprite of the game from the text art in <data>/art (see SpriteIds for the ids).
// The art files hold palettes and maps (see ArtLibrary), "sprite" lines (see SpriteRecipe), the
// mob statements (see MobSpriteBuilder) and the room looks (see RoomLooks). Any fault, or a missing required id, throws
// ArtError naming the file and line, so broken art stops the game at start-up instead of drawing holes.
class SpriteFactory {
public:
    using SpriteMap = std::map<std::string, RgbaImage>;

    // `dataDir` is the game's data folder (the one holding "art/").
    static SpriteMap BuildAll(const std::filesystem::path& dataDir);
    static SpriteMap Build(const ArtLibrary& library);

    // "mob/SlimeFirst" and so on.
    static std::string MobSpriteId(MobType type, MobTier tier);
};
