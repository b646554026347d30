/*
 * Supplies the four built-in rooms, from Main to Crafting, to the room registry.
 */
#include "core/registry/RoomRegistry.h"

std::vector<RoomRow> RoomRow::BuiltIn()
{
    return {
        {RoomType::Main, "Main"},
        {RoomType::Mining, "Mining"},
        {RoomType::Dungeon, "Dungeon"},
        {RoomType::Crafting, "Crafting"},
    };
}
