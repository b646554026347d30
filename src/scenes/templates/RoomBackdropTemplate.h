#pragma once
#include "platform/Math.h"
#include "scenes/art/RoomLook.h"

#include <string>
#include <vector>

class GameObject;

// The blocks a room is built of ("Backdrop" under the room): rows of tiles, one band of rows per kind
// of block. The main room is a slice of open ground: grass, dirt for the board, stone with a few ores
// for the transition strip and deepslate under the spawn button, clouds drifting in the sky; the other rooms stand on
// their floor in front of a dimmed wall. The sky behind belongs to the camera (SkyTemplate).
class RoomBackdropTemplate {
public:
    static constexpr int kCloudSortingOrder = -90;
    static constexpr int kWallSortingOrder = -60;
    static constexpr int kGroundSortingOrder = -50;
    static constexpr Color kWallTint{0.5f, 0.5f, 0.56f, 1};

    struct Ore {
        std::string block;
        int column = 0, row = 0; // in its band, from the top left
    };
    struct Band {
        std::string block;
        float top = 0; // world units, the band's upper edge
        int rows = 1;
        Color tint = Color::White();
        int sortingOrder = kGroundSortingOrder;
        std::vector<Ore> ores; // blocks set in place of the band's own
    };

    static std::vector<Band> Bands(const RoomLook& look);
    // `extraLeft` and `extraRight` columns reach past the room's own width, for the rooms at the ends
    // of the row, so that a view wider than a room shows ground there and not an empty sky.
    static GameObject& Build(GameObject& room, const RoomLook& look, int extraLeft = 0, int extraRight = 0);
    static int Columns();

private:
    // One band from column `firstColumn` up to `endColumn`, two by two blocks in one picture where it can.
    static void Lay(GameObject& backdrop, const Band& band, int firstColumn, int endColumn);
};
