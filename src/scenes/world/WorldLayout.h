#pragma once
#include "platform/Math.h"

// Where the world stands, in world units around a room's centre. At the interface's reference size
// (540 x 960) a unit is 50 pixels, so a 32-pixel cell or mob drawn over 1.6 units and a 16-pixel block
// over 0.8 units share one pixel size. The interface keeps the top (read-outs) and the bottom (spawn
// button row) for itself; the world's content fits the band between them.
struct WorldLayout {
    static constexpr float kReferencePixelsPerUnit = 50;
    static constexpr float kReferenceWidth = 540;
    static constexpr float kReferenceHeight = 960;
    static constexpr float kTopInterfacePixels = 110;
    static constexpr float kBottomInterfacePixels = 170;

    // The band the world's content must fit, at its reference size.
    static constexpr float kContentWidth = kReferenceWidth / kReferencePixelsPerUnit;
    static constexpr float kContentTop = (kReferenceHeight / 2 - kTopInterfacePixels) / kReferencePixelsPerUnit;
    static constexpr float kContentBottom = -(kReferenceHeight / 2 - kBottomInterfacePixels) / kReferencePixelsPerUnit;

    static constexpr float kCellSize = 1.6f;    // every cell and mob
    static constexpr float kBlockSize = 0.8f;   // ground and wall blocks
    static constexpr float kCellSpacing = 2.0f; // columns of the board and the spawners
    static constexpr float kRowSpacing = 1.9f;  // room for a mob's head over the cell above

    // Main room: two rows of spawners with the sell cell beside them, standing in the sky; the board
    // dug into the ground under the grass; the transition strip in the stone below it.
    static constexpr Vec2 kSpawnerCentre{-kCellSpacing / 2, 5.1f};
    static constexpr Vec2 kSellPlace{1.5f * kCellSpacing, 5.1f};
    static constexpr float kGroundTop = 3.35f; // the grass's top edge: the lower spawners stand on it
    static constexpr Vec2 kBoardCentre{0, -0.35f};
    static constexpr float kStoneTop = -3.85f;
    static constexpr float kDeepTop = -6.25f;
    static constexpr float kStripY = -4.75f; // from the camera, which goes along from room to room

    // The other rooms stand on a floor with a wall behind.
    static constexpr float kFloorTop = -2.35f;
    static constexpr Vec2 kFightingCentre{0, -1.5f};

    // Rows of blocks reach this far down, so tall screens see ground and not the sky colour.
    static constexpr float kGroundBottom = -12.5f;
    // Blocks span this much of a room's width; rooms stand further apart than that.
    static constexpr float kRoomWidth = 12;
};
