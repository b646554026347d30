/*
 * Turns enum values into the string ids under which sprites are stored. An id is a fixed prefix
 * plus a name from ArtNames or a registry row, so renaming an entry there also means renaming its
 * art. Required runs the same id methods over the families, tiers and registries, so a newly
 * registered resource, potion or room is demanded without an edit here.
 */
#include "scenes/art/SpriteIds.h"

#include "core/registry/PotionRegistry.h"
#include "core/registry/ResourceRegistry.h"
#include "core/registry/RoomRegistry.h"
#include "scenes/art/ArtNames.h"

namespace {
// Third has no case of its own: it takes the default, iron, as does a value outside the six tiers.
const char* Material(MobTier tier)
{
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
    // A room without a registry row gives an empty id, so the row must be tested before its name
    // is read.
    const RoomRow* row = RoomRegistry::Find(room);
    return row ? "icon/room/" + row->name : "";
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
    for (MobType f : ArtNames::Families())
        for (MobTier t : ArtNames::kTiers) ids.push_back(Mob(f, t));
    for (const char* b : {"grass", "dirt", "stone", "cobblestone", "deepslate", "stone_bricks", "mossy_bricks",
                          "planks", "bookshelf", "obsidian"})
        ids.push_back(std::string("block/") + b);
    // None has no registry row, so its icon is asked for here; it gets no block.
    ids.push_back(ResourceIcon(ResourceType::None));
    for (const ResourceRow& resource : ResourceRegistry::Rows()) {
        ids.push_back(ResourceIcon(resource.value));
        ids.push_back(ResourceBlock(resource.value));
    }
    for (const PotionRow& potion : PotionRegistry::Rows()) ids.push_back(PotionIcon(potion.value));
    for (const RoomRow& room : RoomRegistry::Rows()) ids.push_back(RoomIcon(room.value));
    for (MobTier t : ArtNames::kTiers) {
        // Third asks for "weapon/pickaxe_iron", a separate id from the plain "weapon/pickaxe"
        // listed below.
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
