#include "board/MobPicture.h"

#include "board/MobSO.h"

std::string MobPicture::SpriteId(std::string_view picture)
{
    if (picture.empty()) return {};
    return "mob/" + std::string(picture);
}

std::string MobPicture::SpriteId(const MobSO& kind)
{
    return SpriteId(kind.MobSprite);
}
