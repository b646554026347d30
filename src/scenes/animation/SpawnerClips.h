#pragma once
#include "platform/Ref.h"

#include <string>

class Animator;
class SpriteRenderer;

// A spawner cell's flag clips: idle, a dim coin badge in the corner and nothing else; working (the flag
// set), a golden frame glows round the cell and every second a coin pops out at its side, rises and
// fades, one for each payout. The coin stays within the cell, clear of the row above.
class SpawnerClips {
public:
    static constexpr const char* kIdleClip = "FlagIdle";
    static constexpr const char* kActiveClip = "FlagActive";
    static constexpr float kActiveSeconds = 1;
    static constexpr float kIdleBadgeAlpha = 0.5f;
    // Of the cell's size: where the rising coin starts over the centre, and how far it goes.
    static constexpr float kCoinStart = -0.1f;
    static constexpr float kCoinRise = 0.45f;

    struct Parts {
        Ref<SpriteRenderer> glow;
        Ref<SpriteRenderer> badge;
        Ref<SpriteRenderer> coin;
        float cellSize = 1;
    };
    struct Look {
        float glowAlpha = 0, glowScale = 1;
        float badgeAlpha = kIdleBadgeAlpha, badgeScale = 1;
        float coinAlpha = 0, coinRise = 0; // the rise in cell sizes
    };

    static Look Idle() { return {}; }
    static Look Active(float t);
    static void Apply(const Parts& parts, Look look);
    // `flag`: the animation flag that shows an occupied spawner.
    static void AddTo(Animator& animator, const std::string& flag, const Parts& parts);
};
