#pragma once
#include "platform/Math.h"

class GameObject;
class TransactionsManager;

// The strip of the four transition cells "TransitionStrip", held by the camera at the bottom of the view
// so that it goes along from room to room. Its "show" and "hide" clips slide it in from below and out.
// Made inactive: give the group its cell template, then activate it.
class TransitionStripTemplate {
public:
    static constexpr const char* kName = "TransitionStrip";
    static constexpr int kSlots = 4;
    static constexpr float kCellSize = 1.4f;
    static constexpr float kSlideSeconds = 0.25f;
    static constexpr float kHiddenDrop = 3; // world units below its place

    // `place`: the strip's position relative to the camera (z: the distance in front of it).
    static TransactionsManager& Build(GameObject& camera, Vec3 place, float spacing);
};
