/*
 * Stores colours in slots indexed by character byte, and looks up named colours in a map.
 */
#include "platform/assets/Palette.h"

void Palette::Define(char c, Rgba colour)
{
    colours_[Index(c)] = colour;
    defined_[Index(c)] = true;
}

std::optional<Rgba> Palette::Named(const std::string& key) const
{
    auto it = named_.find(key);
    if (it == named_.end()) return std::nullopt;
    return it->second;
}
