#pragma once
#include <string>
#include <string_view>

class MobSO;

// The sprite a kind's picture is drawn with: the catalogue names the picture ("SlimeFirst"), the art
// registers it as "mob/SlimeFirst".
class MobPicture {
public:
    static std::string SpriteId(std::string_view picture);
    static std::string SpriteId(const MobSO& kind);
};
