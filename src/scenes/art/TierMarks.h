#pragma once
#include "board/MobPicture.h"
#include "core/Enums.h"
#include "platform/assets/RgbaImage.h"

#include <map>
#include <string>

// The tier number stamped on every mob picture, so that tiers read without telling colours apart: a
// light digit on a dark tile near the top-left corner (light on dark reads through every kind of colour
// blindness, since it differs in brightness, not only in hue). A mob stands six art pixels over its cell
// (its head over the cell's top edge), so the mark sits that far down and two pixels in: inside the
// cell's tile, clear of its frame.
class TierMarks {
public:
    static constexpr int kTileWidth = 5, kTileHeight = 7;
    static constexpr int kLeft = 2, kTop = 8; // art pixels from the picture's top-left corner
    // The object of a cell that draws its mob's mark on the cell's tile (CellTierMark).
    static constexpr const char* kCellMarkName = "TierMark";

    // The digit of a tier (First 1 ... Last 6) on a dark tile at (kLeft, kTop).
    static void Stamp(RgbaImage& picture, MobTier tier);
    static void StampAt(RgbaImage& picture, MobTier tier, int left, int top);
    // For every mob picture "mob/X" in `sprites`, keeps the picture as it was under PlainId("mob/X")
    // and stamps the tier mark on "mob/X"; adds each tier's mark alone under MarkId.
    static void AddTo(std::map<std::string, RgbaImage>& sprites);
    static std::string PlainId(const std::string& markedId) { return markedId + MobPicture::kPlainSuffix; }
    // The mark alone, a tile kTileWidth x kTileHeight art pixels ("tier/3").
    static std::string MarkId(MobTier tier) { return "tier/" + std::to_string(static_cast<int>(tier)); }
};
