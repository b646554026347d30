#pragma once
#include "core/Enums.h"

// The room the camera shows, as the dungeon reads it: sounds, animations, labels and the mobs' steps
// play only while the dungeon is on screen; hits land in every room.
class RoomOnScreen {
public:
    static RoomType Get() { return active_; }
    static void Set(RoomType room) { active_ = room; }
    static bool IsDungeon() { return Get() == RoomType::Dungeon; }

private:
    static inline RoomType active_ = RoomType::Main;
};
