/*
 * Find returns a pointer into coordsList, valid until the list changes, while the public look-ups
 * hand out copies. A zero vector can also be a real entry's value, so GetGradient alone tells a
 * missing room apart.
 */
#include "ui/Rooms.h"

const CameraCoords* Rooms::Find(RoomType room) const
{
    for (const CameraCoords& coords : coordsList)
        if (coords.roomType == room) return &coords;
    return nullptr;
}

Vec3 Rooms::GetPos(RoomType room) const
{
    const CameraCoords* coords = Find(room);
    return coords ? coords->Pos : Vec3::Zero();
}

Vec3 Rooms::GetRot(RoomType room) const
{
    const CameraCoords* coords = Find(room);
    return coords ? coords->Rot : Vec3::Zero();
}

std::optional<Gradient> Rooms::GetGradient(RoomType room) const
{
    const CameraCoords* coords = Find(room);
    if (!coords) return std::nullopt;
    return coords->Gradient;
}
