/*
 * Joins a fixed prefix with the name of an enum value to make the text key a sprite is stored
 * under. The names of mobs, resources and potions come from ArtNames, so a name changed there
 * changes the id here, and the art files have to follow. The functions hold no state and may be
 * called in any order. The required list calls the same functions for these ids, so it cannot
 * drift from what callers ask for.
 */
#include "scenes/art/SpriteIds.h"

#include "scenes/art/ArtNames.h"

namespace {
const char* Material(MobTier tier)
{
    // Third has no case of its own: it falls to iron, as does a value outside the six tiers.
    switch (tier) {
    case MobTier::First: return "wood";
    case MobTier::Second: return "stone";
    case MobTier::Fourth: return "gold";
    case MobTier::Fifth: return "diamond";
    case MobTier::Last: return "ender";
    default: return "iron";
    }
}
} // namespace

std::string SpriteIds::Mob(MobType type, MobTier tier)
{
    return "mob/" + ArtNames::Family(type) + ArtNames::Tier(tier);
}

std::string SpriteIds::ResourceIcon(ResourceType type)
{
    return "resource/" + ArtNames::Resource(type);
}

std::string SpriteIds::ResourceBlock(ResourceType type)
{
    return "resblock/" + ArtNames::Resource(type);
}

std::string SpriteIds::PotionIcon(PotionType type)
{
    return "potion/" + ArtNames::Potion(type);
}

std::string SpriteIds::RoomIcon(RoomType room)
{
    switch (room) {
    case RoomType::Main: return "icon/room/Main";
    case RoomType::Mining: return "icon/room/Mining";
    case RoomType::Dungeon: return "icon/room/Dungeon";
    case RoomType::Crafting: return "icon/room/Crafting";
    default: return "";
    }
}

std::string SpriteIds::Pickaxe(MobTier tier)
{
    return std::string("weapon/pickaxe_") + Material(tier);
}

std::string SpriteIds::Sword(MobTier tier)
{
    return std::string("weapon/sword_") + Material(tier);
}

std::vector<std::string> SpriteIds::Required()
{
    std::vector<std::string> ids;
    for (MobType f : ArtNames::kFamilies)
        for (MobTier t : ArtNames::kTiers) ids.push_back(Mob(f, t));
    for (const char* b : {"grass", "dirt", "stone", "cobblestone", "deepslate", "stone_bricks", "mossy_bricks",
                          "planks", "bookshelf", "obsidian"})
        ids.push_back(std::string("block/") + b);
    // The bound is inclusive because DiamondDust is the last resource. Value 0 is None, which gets
    // an icon but no block: 9 icons, 8 blocks.
    for (int r = 0; r <= static_cast<int>(ResourceType::DiamondDust); ++r) {
        ids.push_back(ResourceIcon(static_cast<ResourceType>(r)));
        if (r != 0) ids.push_back(ResourceBlock(static_cast<ResourceType>(r)));
    }
    // Here None closes the list instead of opening it, so the bound leaves it out and a potion
    // added before it is picked up.
    for (int p = 0; p < static_cast<int>(PotionType::None); ++p) ids.push_back(PotionIcon(static_cast<PotionType>(p)));
    for (RoomType room : {RoomType::Main, RoomType::Mining, RoomType::Dungeon, RoomType::Crafting})
        ids.push_back(RoomIcon(room));
    for (MobTier t : ArtNames::kTiers) {
        ids.push_back(Pickaxe(t));
        ids.push_back(Sword(t));
    }
    for (const char* id :
         {kCoin,           kGem,         kXp,        kLock,        kStar,     kHeart,          kClock,
          kPickaxe,        kSword,       kCellBoard, kCellSpawner, kCellSell, kCellTransition, kCellMining,
          kCellFighting,   kCellLocked,  kPanel,     kPanelInset,  kButton,   kButtonBlue,     kButtonRed,
          kButtonDisabled, kSpawnButton, kSlot,      kBarBack,     kBarFill})
        ids.push_back(id);
    return ids;
}
