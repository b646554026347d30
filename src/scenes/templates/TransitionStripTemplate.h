#pragma once
#include "platform/Math.h"

class GameObject;
class TransitionStrip;

// The strip of the four transition cells "TransitionStrip", carried by the camera near the bottom of the
// view so that it goes along from room to room, on a dark band. Its "show" and "hide" clips slide it up
// into place and down out of the view (StripClips). Made inactive: give the group its cell template,
// then activate it.
class TransitionStripTemplate {
public:
    static constexpr const char* kName = "TransitionStrip";
    static constexpr int kSlots = 4;
    static constexpr float kCellSize = 1.6f;

    // `place`: the strip's position relative to `carrier` (z: the distance in front of the camera).
    static TransitionStrip& Build(GameObject& carrier, Vec3 place, float spacing);
};
