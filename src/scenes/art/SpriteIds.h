#pragma once
#include "core/Enums.h"

#include <string>
#include <vector>

// Every sprite the game draws, by id. Sizes are in art pixels; the renderer scales them up
// (nearest neighbour) to the screen.
//
// Mobs, 32x32, the figure standing on the bottom edge:
//   "mob/<Family><Tier>"           six tiers of each family, e.g. "mob/SlimeFirst", "mob/StrayLast"
// Blocks, 16x16, tile seamlessly:
//   "block/grass" (grass on dirt, for the top row), "block/dirt", "block/stone", "block/cobblestone",
//   "block/deepslate", "block/stone_bricks", "block/mossy_bricks", "block/planks", "block/bookshelf",
//   "block/obsidian"
//   "resblock/<Resource>"          the block on a mining cell, e.g. "resblock/Coal" (each resource)
// Cells, 32x32 slots a mob stands on:
//   "cell/board", "cell/spawner", "cell/sell", "cell/transition", "cell/mining", "cell/fighting",
//   "cell/locked" (where no cell has been bought yet)
// Icons, 16x16:
//   "icon/coin", "icon/gem", "icon/xp", "icon/lock", "icon/star", "icon/heart", "icon/clock", "icon/pointer",
//   "icon/room/<Room>" for each room
//   "resource/<Resource>"          each resource and "resource/None" (nothing chosen)
//   "potion/<Potion>"              each potion, e.g. "potion/DivideBossHealth"
// Families, resources, potions and rooms are those of their registries (core/registry).
//   "weapon/pickaxe", "weapon/sword" (iron), and by material "weapon/<kind>_<material>" with
//   materials wood, stone, iron, gold, diamond, ender (see Pickaxe and Sword for the tier rule)
// Interface pieces, drawn as nine slices with the border given here:
//   "ui/panel" 24x24 border 8, "ui/panel_inset" 24x24 border 8,
//   "ui/button", "ui/button_blue", "ui/button_red", "ui/button_disabled" 24x24 border 8,
//   "ui/spawn_button" 32x32 border 10, "ui/slot" 20x20 border 4,
//   "ui/bar_back", "ui/bar_fill" 12x8 border 3
class SpriteIds {
public:
    static std::string Mob(MobType type, MobTier tier);
    static std::string ResourceIcon(ResourceType type);
    static std::string ResourceBlock(ResourceType type);
    static std::string PotionIcon(PotionType type);
    static std::string RoomIcon(RoomType room);
    // A mob of a higher tier holds a better tool: wood, stone, iron, gold, diamond, ender.
    static std::string Pickaxe(MobTier tier);
    static std::string Sword(MobTier tier);

    static constexpr const char* kCoin = "icon/coin";
    static constexpr const char* kGem = "icon/gem";
    static constexpr const char* kXp = "icon/xp";
    static constexpr const char* kLock = "icon/lock";
    static constexpr const char* kStar = "icon/star";
    static constexpr const char* kHeart = "icon/heart";
    static constexpr const char* kClock = "icon/clock";
    static constexpr const char* kPointer = "icon/pointer"; // the tutorial's arrow, pointing down
    static constexpr const char* kPickaxe = "weapon/pickaxe";
    static constexpr const char* kSword = "weapon/sword";

    static constexpr const char* kCellBoard = "cell/board";
    static constexpr const char* kCellSpawner = "cell/spawner";
    static constexpr const char* kCellSell = "cell/sell";
    static constexpr const char* kCellTransition = "cell/transition";
    static constexpr const char* kCellMining = "cell/mining";
    static constexpr const char* kCellFighting = "cell/fighting";
    static constexpr const char* kCellLocked = "cell/locked";

    static constexpr const char* kPanel = "ui/panel";
    static constexpr const char* kPanelInset = "ui/panel_inset";
    static constexpr const char* kButton = "ui/button";
    static constexpr const char* kButtonBlue = "ui/button_blue";
    static constexpr const char* kButtonRed = "ui/button_red";
    static constexpr const char* kButtonDisabled = "ui/button_disabled";
    static constexpr const char* kSpawnButton = "ui/spawn_button";
    static constexpr const char* kSlot = "ui/slot";
    static constexpr const char* kBarBack = "ui/bar_back";
    static constexpr const char* kBarFill = "ui/bar_fill";
    static constexpr int kPanelBorder = 8;
    static constexpr int kButtonBorder = 8;
    static constexpr int kSpawnButtonBorder = 10;
    static constexpr int kSlotBorder = 4;
    static constexpr int kBarBorder = 3;

    // Every id above; the factory fails when one of them is missing from the art files.
    static std::vector<std::string> Required();
};
