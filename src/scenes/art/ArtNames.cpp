/*
 * Turns enumeration values into names by using each value's number as an index into a table. The
 * tables must therefore follow the order of the enumerations, and a value inserted there needs its
 * name at the same place here. The sprite and sound builders match these names against the data
 * files, so a changed spelling needs the same change in the data.
 */
#include "scenes/art/ArtNames.h"

namespace {
// N is deduced from the table, so the bounds follow its length. A negative or too large index
// gives an empty string.
template <size_t N> std::string Pick(const char* const (&names)[N], int index)
{
    return index >= 0 && index < static_cast<int>(N) ? names[index] : "";
}
} // namespace

std::string ArtNames::Family(MobType type)
{
    // The empty first entry keeps value 0 nameless and puts Slime at 1.
    static const char* const names[] = {"",        "Slime", "Zombie", "Skeleton", "Spider",
                                        "Creeper", "Ember", "Vex",    "Ender",    "Stray"};
    return Pick(names, static_cast<int>(type));
}

std::string ArtNames::Tier(MobTier tier)
{
    static const char* const names[] = {"", "First", "Second", "Third", "Fourth", "Fifth", "Last"};
    return Pick(names, static_cast<int>(tier));
}

std::string ArtNames::Resource(ResourceType type)
{
    static const char* const names[] = {"None",       "Bonemeal", "DrySlime",     "Coal",       "LapisCrumbles",
                                        "IronPowder", "GoldDust", "EnderEssence", "DiamondDust"};
    return Pick(names, static_cast<int>(type));
}

std::string ArtNames::Potion(PotionType type)
{
    // There is no empty first entry here: EarningDouble is at 0.
    static const char* const names[] = {"EarningDouble", "EarningSpeed", "DamageDouble",     "DamageSpeed",
                                        "MiningDouble",  "MiningSpeed",  "DivideBossHealth", "FastTimeForward"};
    return Pick(names, static_cast<int>(type));
}

std::string ArtNames::Sound(SoundType type)
{
    static const char* const names[] = {
        "open", "close",   "upgrade", "spawn",     "merge", "move",   "activateSpawner", "sell",
        "tick", "collect", "failure", "usePotion", "none",  "attack", "collectResource", "getDamage"};
    return Pick(names, static_cast<int>(type));
}
