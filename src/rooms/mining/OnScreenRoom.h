#pragma once
#include "core/Enums.h"

// The room the camera shows, as far as the mining room needs it: its animations and "+N" labels play only
// while it is on screen. Until the camera controller keeps the active room, this holds it.
struct OnScreenRoom {
    static inline RoomType room = RoomType::Main;
    static bool Is(RoomType type) { return room == type; }
};
