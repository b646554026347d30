#pragma once
#include "board/MobPicture.h"
#include "core/Enums.h"
#include "platform/assets/RgbaImage.h"

#include <map>
#include <string>

// The tier number stamped on every mob picture, so that tiers read without telling colours apart: a
// light digit on a dark tile in the top-left corner (light on dark reads through every kind of colour
// blindness, since it differs in brightness, not only in hue).
class TierMarks {
public:
    static constexpr int kTileWidth = 5, kTileHeight = 7;

    // The digit of a tier (First 1 ... Last 6) on a dark tile at the picture's top-left corner.
    static void Stamp(RgbaImage& picture, MobTier tier);
    // For every mob picture "mob/X" in `sprites`, keeps the picture as it was under PlainId("mob/X")
    // and stamps the tier mark on "mob/X".
    static void AddTo(std::map<std::string, RgbaImage>& sprites);
    static std::string PlainId(const std::string& markedId) { return markedId + MobPicture::kPlainSuffix; }
};
