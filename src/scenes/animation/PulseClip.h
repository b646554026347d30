#pragma once
#include "platform/Ref.h"

class Animator;
class SpriteRenderer;

// A looping glow: `picture` breathes in size and brightness. Made for highlights that show for a
// while (the sell cell during a drag); PlayOnEnable starts it whenever the highlight shows.
class PulseClip {
public:
    static constexpr const char* kName = "Pulse";
    static constexpr float kSeconds = 0.8f;

    static void AddTo(Animator& animator, Ref<SpriteRenderer> picture, float minAlpha, float maxAlpha);
};
