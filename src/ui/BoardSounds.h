#pragma once
#include "platform/Event.h"

// The board's sounds and haptic pulses, one for each of its events; the audio controller holds it.
class BoardSounds {
public:
    static constexpr float kMoveVolume = 0.3f;
    static constexpr float kMergeVolume = 0.5f;
    static constexpr float kSellVolume = 0.6f;
    static constexpr float kSpawnVolume = 0.4f;
    static constexpr float kAttackVolume = 0.3f;

    void Listen();

private:
    Subscription spawned_;
    Subscription merged_;
    Subscription placed_;
    Subscription sold_;
    Subscription struck_;
};
