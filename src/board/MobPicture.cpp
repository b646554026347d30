/*
 * Builds sprite ids from picture names; an empty name stays empty, and without a player record the
 * plain suffix is left off.
 */
#include "board/MobPicture.h"

#include "board/MobSO.h"
#include "core/RuntimeDB.h"

std::string MobPicture::SpriteId(std::string_view picture)
{
    if (picture.empty()) return {};
    std::string id = "mob/" + std::string(picture);
    if (RuntimeDB::localUser && !RuntimeDB::localUser->Settings.tierMarks) id += kPlainSuffix;
    return id;
}

std::string MobPicture::SpriteId(const MobSO& kind)
{
    return SpriteId(kind.MobSprite);
}
