/*
 * Builds the blocks behind a room from its look. Bands turns the look into horizontal bands of
 * rows, Lay fills each band with tiles, using one picture for two by two blocks where no ore is in
 * the way, and Build adds clouds when the look has no back wall. Positions are relative to the
 * room: columns are centred on x = 0, and rows count downwards from a band's top.
 */
#include "scenes/templates/RoomBackdropTemplate.h"

#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/world/CloudDrift.h"
#include "scenes/world/WorldLayout.h"
#include "scenes/world/WorldSprites.h"

#include <cmath>

namespace {
using L = WorldLayout;
constexpr float kWallTop = 12; // above the tallest view

// Rounds up so that the rows reach the lower edge, even if the last one runs past it. The small
// amount taken off absorbs float error: 3.0001 blocks stay 3 rows, while 3.2 become 4.
int RowsBetween(float top, float bottom)
{
    return static_cast<int>(std::ceil((top - bottom) / L::kBlockSize - 1e-3f));
}

// `at` is the centre of the tile in the parent's space, and `size` its side in world units.
void Tile(GameObject& parent, const std::string& block, Vec2 at, float size, Color tint, int order)
{
    GameObject& tile = GameObject::Create("Block", &parent);
    tile.transform.localPosition = {at.x, at.y, 0};
    auto& picture = tile.AddComponent<SpriteRenderer>();
    picture.sprite = block;
    // A hair larger than the grid: rounding each edge to whole pixels never opens a seam between rows.
    constexpr float kOverlap = 0.01f;
    picture.size = {size + kOverlap, size + kOverlap};
    picture.color = tint;
    picture.sortingOrder = order;
}

// An open sky has a few clouds drifting by, at their own heights and speeds.
void Clouds(GameObject& backdrop)
{
    struct Cloud {
        float x, y, scale, speed;
    };
    constexpr Cloud kClouds[] = {
        {-3.6f, 8.4f, 2.0f, 0.16f}, {2.4f, 6.9f, 1.5f, 0.1f}, {-0.6f, 4.9f, 1.2f, 0.22f}, {5.2f, 3.9f, 1.0f, 0.13f}};
    GameObject& clouds = GameObject::Create("Clouds", &backdrop);
    for (const Cloud& c : kClouds) {
        GameObject& cloud = GameObject::Create("Cloud", &clouds);
        cloud.transform.localPosition = {c.x, c.y, 0};
        auto& picture = cloud.AddComponent<SpriteRenderer>();
        picture.sprite = WorldSprites::kCloud;
        picture.size = {1.6f * c.scale, 0.5f * c.scale};
        picture.sortingOrder = RoomBackdropTemplate::kCloudSortingOrder;
        auto& drift = cloud.AddComponent<CloudDrift>();
        drift.speed = c.speed;
        // At either limit the cloud is wholly outside the room: its half width is 0.8 * scale, and
        // the limit lies 1.6 * scale beyond the edge.
        drift.minX = -WorldLayout::kRoomWidth / 2 - 1.6f * c.scale;
        drift.maxX = WorldLayout::kRoomWidth / 2 + 1.6f * c.scale;
    }
}

// Gives the centre of a column. With 9 columns, column 0 lies 4 blocks left of the middle and
// column 4 at 0. Negative columns and those past the last work as well, which the extra ground at
// the ends relies on.
float ColumnX(int column)
{
    return (column - (RoomBackdropTemplate::Columns() - 1) / 2.f) * L::kBlockSize;
}
} // namespace

int RoomBackdropTemplate::Columns()
{
    // Rounded to the nearest, because a quotient such as 8.9999 would lose a column if it were cut
    // off.
    return static_cast<int>(std::lround(L::kRoomWidth / L::kBlockSize));
}

std::vector<RoomBackdropTemplate::Band> RoomBackdropTemplate::Bands(const RoomLook& look)
{
    const auto band = [](std::string block, float top, float bottom) {
        Band b;
        b.block = std::move(block);
        b.top = top;
        b.rows = RowsBetween(top, bottom);
        return b;
    };
    std::vector<Band> bands;
    if (look.room == RoomType::Main) {
        const float dirtTop = L::kGroundTop - L::kBlockSize;
        bands.push_back(band(look.ground, L::kGroundTop, dirtTop));
        bands.push_back(band(look.fill, dirtTop, L::kStoneTop));
        // This reference points into the vector, so the ores must be set before the next
        // push_back, which may move the bands.
        Band& stone = bands.emplace_back(band("block/stone", L::kStoneTop, L::kDeepTop));
        // Each entry is a block, a column and a row within this band. An ore outside the columns
        // and rows that get laid is simply not drawn.
        stone.ores = {{SpriteIds::ResourceBlock(ResourceType::Coal), 1, 0},
                      {SpriteIds::ResourceBlock(ResourceType::IronPowder), 12, 1},
                      {SpriteIds::ResourceBlock(ResourceType::Coal), 13, 2},
                      {SpriteIds::ResourceBlock(ResourceType::GoldDust), 0, 2},
                      {SpriteIds::ResourceBlock(ResourceType::LapisCrumbles), 7, 2}};
        bands.push_back(band("block/deepslate", L::kDeepTop, L::kGroundBottom));
        return bands;
    }
    if (!look.back.empty()) {
        // Rows count up from the floor, so the wall meets it exactly.
        Band& wall = bands.emplace_back(band(look.back, kWallTop, L::kFloorTop));
        // Since the rows were rounded up, the wall may rise above kWallTop: a span of 10.5 blocks
        // gets 11 rows and a top half a block higher.
        wall.top = L::kFloorTop + wall.rows * L::kBlockSize;
        wall.tint = kWallTint;
        wall.sortingOrder = kWallSortingOrder;
    }
    const float fillTop = L::kFloorTop - L::kBlockSize;
    bands.push_back(band(look.ground, L::kFloorTop, fillTop));
    bands.push_back(band(look.fill, fillTop, L::kGroundBottom));
    return bands;
}

// Works through the band in pairs of rows. Each cell is covered once, either by a tile of its own
// or by a picture shared with three neighbours.
void RoomBackdropTemplate::Lay(GameObject& backdrop, const Band& band, int firstColumn, int endColumn)
{
    const auto oreAt = [&band](int column, int row) -> const std::string* {
        for (const Ore& ore : band.ores)
            if (ore.column == column && ore.row == row) return &ore.block;
        return nullptr;
    };
    const auto single = [&](int column, int row) {
        const std::string* ore = oreAt(column, row);
        const Vec2 at{ColumnX(column), band.top - (row + 0.5f) * L::kBlockSize};
        Tile(backdrop, ore ? *ore : band.block, at, L::kBlockSize, band.tint, band.sortingOrder);
    };
    const std::string patch = WorldSprites::BlockPatch(band.block);
    for (int row = 0; row < band.rows; row += 2) {
        // Rows are laid singly when the block has no patch picture, or when an odd row is left at
        // the end: 5 rows make the pairs 0-1 and 2-3, then row 4 alone.
        if (patch.empty() || row + 1 == band.rows) {
            for (int column = firstColumn; column < endColumn; ++column) single(column, row);
            if (row + 1 < band.rows)
                for (int column = firstColumn; column < endColumn; ++column) single(column, row + 1);
            continue;
        }
        for (int column = firstColumn; column < endColumn;) {
            // A patch needs a second column within range and no ore in its four cells. With an ore
            // in column 1, columns 0 and 1 are laid singly, and pairing starts again at column 2.
            const bool plain = column + 1 < endColumn && !oreAt(column, row) && !oreAt(column + 1, row) &&
                               !oreAt(column, row + 1) && !oreAt(column + 1, row + 1);
            if (!plain) {
                single(column, row);
                single(column, row + 1);
                ++column;
                continue;
            }
            // The centre of the patch is the corner where its four blocks meet, one full block
            // below the top of the upper row.
            const Vec2 at{(ColumnX(column) + ColumnX(column + 1)) / 2, band.top - (row + 1) * L::kBlockSize};
            Tile(backdrop, patch, at, 2 * L::kBlockSize, band.tint, band.sortingOrder);
            column += 2;
        }
    }
}

GameObject& RoomBackdropTemplate::Build(GameObject& room, const RoomLook& look, int extraLeft, int extraRight)
{
    GameObject& backdrop = GameObject::Create("Backdrop", &room);
    // The end column is exclusive. Extra columns on the left get negative numbers, so the ores
    // keep their places in the room however far the ground extends.
    for (const Band& band : Bands(look)) Lay(backdrop, band, -extraLeft, Columns() + extraRight);
    if (look.back.empty()) Clouds(backdrop);
    return backdrop;
}
