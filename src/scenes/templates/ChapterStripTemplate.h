#pragma once
#include "platform/Math.h"

class DungeonProgressBarController;
class GameObject;

// "ProgressBar": the chapter strip at the top of the dungeon, under the read-outs: the chapter's title,
// one slot per member (its picture, a lock over the members still ahead) and a slider of how many are left.
class ChapterStripTemplate {
public:
    static constexpr const char* kName = "ProgressBar";
    static constexpr int kSlots = 6; // a family has at most six tiers
    static constexpr Vec2 kSize{500, 126};
    static constexpr float kRoomButtonRoom = 175; // the strip's top right, under the room menu's button
    static constexpr float kCoinGainsRoom = 140;  // its top left, where the coins' "+N" starts to rise

    static DungeonProgressBarController& Build(GameObject& controls, Vec2 anchor, Vec2 offset);
};
