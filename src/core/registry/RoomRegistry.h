#pragma once
#include "core/Enums.h"
#include "core/registry/ContentRegistry.h"

#include <array>
#include <string>
#include <vector>

// A room: its value and the name its settings, art ("room NAME", "icon/room/NAME") and scripts use. The
// rows' order is the rooms' order left to right, along the camera's path and in the room menu. `Loading`
// (4) is the loading scene's, not a room, and keeps its number: a new room takes the next free value.
struct RoomRow {
    RoomType value;
    std::string name;

    static std::vector<RoomRow> BuiltIn();
    static constexpr std::array<EnumEntry<RoomType>, 0> kBefore{};
    static constexpr std::array<EnumEntry<RoomType>, 1> kAfter{{{RoomType::Loading, "Loading"}}};
};

using RoomRegistry = ContentRegistry<RoomRow>;
