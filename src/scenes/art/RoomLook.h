#pragma once
#include "core/Enums.h"
#include "platform/assets/Rgba.h"

#include <string>

// How one room is drawn: the sky gradient behind it and the blocks it is built of (sprite ids).
struct RoomLook {
    RoomType room = RoomType::Main;
    Rgba skyTop, skyBottom;
    std::string ground; // the top row the cells stand on
    std::string fill;   // rows under the ground
    std::string back;   // the wall behind, where the room has one; empty for open sky
};
