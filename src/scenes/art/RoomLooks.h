#pragma once
#include "platform/assets/ArtLibrary.h"
#include "scenes/art/RoomLook.h"

#include <filesystem>
#include <map>

// The looks of the four rooms, from "room" statements of the art files:
//
//   room Main sky=#8fd3ff,#e8f7ff ground=block/grass fill=block/dirt
//   room Dungeon sky=#1a1220,#3a2834 ground=block/stone_bricks fill=block/stone_bricks back=block/mossy_bricks
//
// Every one of Main, Mining, Dungeon and Crafting must be given exactly once; faults throw ArtError.
class RoomLooks {
public:
    static bool Handles(const std::string& keyword) { return keyword == "room"; }
    static std::map<RoomType, RoomLook> Read(const ArtLibrary& library);
    static std::map<RoomType, RoomLook> Load(const std::filesystem::path& dataDir);
};
