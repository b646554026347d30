#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Image;
class MobSO;

// One slot of the chapter strip: the member's picture, under a lock until the dungeon reaches it.
class DungeonProgressElement : public Component {
public:
    Ref<Image> mobImage;
    Ref<Image> lockedImage;

    // `unlocked` is 1 when the kind stands at or before the boss in the catalogue (the boss counts).
    void Init(const MobSO& mob, int& unlocked);
};
