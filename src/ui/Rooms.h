#pragma once
#include "core/Enums.h"
#include "platform/Math.h"

#include <optional>
#include <vector>

// A colour gradient by its keys; the sky reads the first two as its top and bottom colours.
struct Gradient {
    std::vector<Color> colorKeys;
};

// Where the camera stands to look at one room, and the room's sky.
struct CameraCoords {
    RoomType roomType = RoomType::Main;
    Vec3 Pos; // local to the camera's parent
    Vec3 Rot; // Euler angles in degrees
    ::Gradient Gradient;
};

// The camera's viewpoints. Each look-up takes the first entry of that room.
struct Rooms {
    std::vector<CameraCoords> coordsList;

    // A zero vector when the room has no entry.
    Vec3 GetPos(RoomType room) const;
    Vec3 GetRot(RoomType room) const;
    // None when the room has no entry.
    std::optional<Gradient> GetGradient(RoomType room) const;

private:
    const CameraCoords* Find(RoomType room) const;
};
