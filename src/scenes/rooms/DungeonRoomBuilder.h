#pragma once
#include "platform/Math.h"

struct MainSceneContext;

// The dungeon: its row of fighting cells, handed to the game manager, the boss standing over them with
// the points the attackers step to (tuning from dungeon.json), and the room's controls: the chapter strip
// under the read-outs, the room's damage per second, the damage button in the middle of the bottom row and
// the divide-health potion at its ends.
class DungeonRoomBuilder {
public:
    static constexpr int kFightingSlots = 4;
    // Where the boss's feet stand in the room, world units from its centre.
    static constexpr Vec2 kBossPlace{0, 0.35f};
    static constexpr const char* kDamageButtonName = "DamageButton";
    static constexpr const char* kUsePotionButtonName = "UseDivideHealthPotionButton";
    static constexpr const char* kUsePotionByAdButtonName = "UseDivideHealthPotionByAdButton";

    static void Build(MainSceneContext& scene);
};
