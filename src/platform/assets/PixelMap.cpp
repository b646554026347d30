/*
 * Looks up an anchor by name, giving nullopt for an unknown one.
 */
#include "platform/assets/PixelMap.h"

std::optional<MapAnchor> PixelMap::Anchor(const std::string& key) const
{
    auto it = anchors.find(key);
    if (it == anchors.end()) return std::nullopt;
    return it->second;
}
