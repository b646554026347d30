#pragma once
#include "scenes/animation/DungeonClips.h"

class FightMobController;
class GameObject;

// "FightMob": the boss, the shared mob model made larger, standing on `container`; its health bar with
// the health left and its damage labels go into `hud` (the dungeon's controls), kept over the boss.
//   FightMob (FightMobController)          scaled by bossScale
//     MobModel                             the board's model (MobModelTemplate)
//   FightMobHud                            over the boss's head: MobHealthSlider with healthText
//   DamageLabel:0 ... (MobTakenDamageController, Text, Animator)   rise from the boss's chest
class FightMobTemplate {
public:
    static constexpr const char* kName = "FightMob";

    struct Tuning {
        float bossScale = 2;
        int labels = 6;
        DungeonClips::Timing label;
    };

    static constexpr float kBarHeight = 28;

    static FightMobController& Build(GameObject& container, GameObject& hud, const Tuning& tuning);
    // Reference pixels from the boss's feet up to the middle of its health bar.
    static float BarLift(float bossScale);
};
