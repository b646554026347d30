#pragma once
#include <string>
#include <string_view>

class MobSO;

// The sprite a kind's picture is drawn with: the catalogue names the picture ("SlimeFirst"), the art
// registers it as "mob/SlimeFirst", with its tier number stamped on, and the same picture without the
// number as "mob/SlimeFirst.plain", which is drawn while the player has the tier marks switched off.
class MobPicture {
public:
    static constexpr const char* kPlainSuffix = ".plain";

    static std::string SpriteId(std::string_view picture);
    static std::string SpriteId(const MobSO& kind);
};
