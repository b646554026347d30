#pragma once

// The player's reduced-motion setting, read where things move: the camera cuts between rooms instead
// of gliding, labels fade where they appear instead of rising, and nothing pulses, bobs or bounces.
// Read every time, so switching it takes effect on the next frame.
class ReducedMotion {
public:
    static bool On();
};
