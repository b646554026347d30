/*
 * Draws tier digits into sprite pictures from a small built-in font. AddTo works on the finished
 * sprite map: it adds each mark alone, then saves a plain copy of every mob picture it finds and
 * stamps the original in place.
 */
#include "scenes/art/TierMarks.h"

#include "scenes/art/ArtNames.h"
#include "scenes/art/SpriteIds.h"

namespace {
// 3x5 digits 1..6, a row a string.
constexpr const char* kDigits[6][5] = {
    {".#.", "##.", ".#.", ".#.", "###"}, {"##.", "..#", ".#.", "#..", "###"}, {"##.", "..#", ".#.", "..#", "##."},
    {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "##.", "..#", "##."}, {".##", "#..", "###", "#.#", "###"},
};
constexpr Rgba kTile{24, 24, 32, 235};
constexpr Rgba kDigit{255, 255, 255, 255};
} // namespace

void TierMarks::Stamp(RgbaImage& picture, MobTier tier)
{
    StampAt(picture, tier, kLeft, kTop);
}

void TierMarks::StampAt(RgbaImage& picture, MobTier tier, int left, int top)
{
    // First is 1, so it takes digit row 0; a value outside 1 to 6 leaves the picture untouched.
    const int index = static_cast<int>(tier) - 1;
    if (index < 0 || index >= 6) return;
    for (int y = 0; y < kTileHeight; ++y)
        for (int x = 0; x < kTileWidth; ++x) {
            // Skipping the four corners rounds the tile, which fills 31 of its 35 pixels.
            const bool corner = (x == 0 || x == kTileWidth - 1) && (y == 0 || y == kTileHeight - 1);
            if (!corner) picture.Set(left + x, top + y, kTile);
        }
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 3; ++x)
            if (kDigits[index][y][x] == '#') picture.Set(left + 1 + x, top + 1 + y, kDigit);
}

void TierMarks::AddTo(std::map<std::string, RgbaImage>& sprites)
{
    for (MobTier tier : ArtNames::kTiers) {
        RgbaImage mark(kTileWidth, kTileHeight);
        StampAt(mark, tier, 0, 0);
        sprites[MarkId(tier)] = std::move(mark);
    }
    for (MobType family : ArtNames::Families())
        for (MobTier tier : ArtNames::kTiers) {
            const std::string id = SpriteIds::Mob(family, tier);
            auto it = sprites.find(id);
            if (it == sprites.end()) continue;
            // Copy before stamping, or the plain picture would carry the mark too; a second AddTo
            // on the same map would do just that. Inserting into a std::map leaves the iterator
            // valid.
            sprites[PlainId(id)] = it->second;
            Stamp(it->second, tier);
        }
}
