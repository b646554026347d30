/*
 * Names come from two places: families, resources and potions ask their registries, while tiers
 * and sounds index a local table by the enumerator's number.
 */
#include "scenes/art/ArtNames.h"

#include "core/registry/FamilyRegistry.h"
#include "core/registry/PotionRegistry.h"
#include "core/registry/ResourceRegistry.h"

namespace {
// N is deduced from the array, so the bounds check follows the table's length; an index outside it
// gives an empty string.
template <size_t N> std::string Pick(const char* const (&names)[N], int index)
{
    return index >= 0 && index < static_cast<int>(N) ? names[index] : "";
}
} // namespace

std::string ArtNames::Family(MobType type)
{
    return std::string(FamilyRegistry::Name(type));
}

std::vector<MobType> ArtNames::Families()
{
    std::vector<MobType> families;
    for (const FamilyRow& row : FamilyRegistry::Rows()) families.push_back(row.value);
    return families;
}

std::string ArtNames::Tier(MobTier tier)
{
    // The position is the enumerator's number, so renumbering MobTier means reordering this table.
    static const char* const names[] = {"", "First", "Second", "Third", "Fourth", "Fifth", "Last"};
    return Pick(names, static_cast<int>(tier));
}

std::string ArtNames::Resource(ResourceType type)
{
    return type == ResourceType::None ? "None" : std::string(ResourceRegistry::Name(type));
}

std::string ArtNames::Potion(PotionType type)
{
    return std::string(PotionRegistry::Name(type));
}

std::string ArtNames::Sound(SoundType type)
{
    // Same rule as the tier table: entries must stay in SoundType's numeric order.
    static const char* const names[] = {
        "open", "close",   "upgrade", "spawn",     "merge", "move",   "activateSpawner", "sell",
        "tick", "collect", "failure", "usePotion", "none",  "attack", "collectResource", "getDamage"};
    return Pick(names, static_cast<int>(type));
}
