// The greedy player in the mining and crafting rooms: mines what the next potion needs, brews it and
// drinks it.
#include "app/simulation/GreedyPlayer.h"

#include "app/simulation/PlaySession.h"
#include "board/MobsDatabase.h"
#include "core/EnumExtensions.h"
#include "core/RuntimeDB.h"
#include "core/records/User.h"
#include "rooms/crafting/RecipeDatabase.h"
#include "rooms/mining/ResourcesDB.h"

#include <algorithm>

namespace {
std::string Name(auto value)
{
    return std::string(EnumExtensions::GetName(value));
}

// What the player brews first: the dungeon's potions, then the coins', then the rest.
constexpr PotionType kWanted[] = {PotionType::DivideBossHealth, PotionType::DamageDouble, PotionType::DamageSpeed,
                                  PotionType::EarningDouble,    PotionType::EarningSpeed, PotionType::FastTimeForward};

// A recipe asking more of one resource than this (the boss potion's 30,000 Iron powder) would hold the mines
// for days: the player mines for the boosts, and brews a dear potion only if its resources ever come.
constexpr int kMostWorthMiningFor = 1000;

// A resource with no entry in the wallet counts as zero.
double Held(const User& user, ResourceType type)
{
    const auto* amount = user.miningCurrency.GetUserResource(type);
    return amount ? amount->_value : 0;
}

// A resource with no entry in the mining record counts as locked.
bool Unlocked(User& user, ResourceType type)
{
    const Resource* resource = user.userProgress.MiningInfo.GetResource(type);
    return resource && resource->isUnlocked;
}

const PotionRecipe* RecipeFor(PotionType potion)
{
    for (const auto& recipe : RecipeDatabase::Instance()->Recipes)
        if (recipe.outPotion == potion) return &recipe;
    return nullptr;
}

// How many crafts of the recipe the wallet pays for.
int Batches(const User& user, const PotionRecipe& recipe)
{
    int batches = 1 << 30;
    for (const auto& part : recipe.resourceTypes)
        batches = std::min(
            batches, part.resourceCount > 0 ? static_cast<int>(Held(user, part.resourceType)) / part.resourceCount : 0);
    return batches;
}

bool BoostRuns(const UserBuffs& buffs, PotionType potion)
{
    switch (potion) {
    case PotionType::EarningDouble: return buffs.earningMultiplier > 1;
    case PotionType::EarningSpeed: return buffs.earningSpeedMultiplier > 1;
    case PotionType::DamageDouble: return buffs.damageMultiplier > 1;
    case PotionType::DamageSpeed: return buffs.damageSpeedMultiplier > 1;
    case PotionType::MiningDouble: return buffs.miningMultiplier > 1;
    case PotionType::MiningSpeed: return buffs.miningSpeedMultiplier > 1;
    default: return false;
    }
}
} // namespace

// The first wanted potion whose resources are all unlocked; the resources it needs, most needed first.
std::vector<ResourceType> GreedyPlayer::NeededResources() const
{
    User& user = Record();
    for (PotionType potion : kWanted) {
        const PotionRecipe* recipe = RecipeFor(potion);
        if (!recipe) continue;
        bool open = true;
        for (const auto& part : recipe->resourceTypes)
            open = open && Unlocked(user, part.resourceType) && part.resourceCount <= kMostWorthMiningFor;
        if (!open) continue;
        std::vector<ResourceToCraft> parts = recipe->resourceTypes;
        // The scarcest ingredient, measured in crafts, comes first.
        std::sort(parts.begin(), parts.end(), [&](const ResourceToCraft& a, const ResourceToCraft& b) {
            return Held(user, a.resourceType) / a.resourceCount < Held(user, b.resourceType) / b.resourceCount;
        });
        std::vector<ResourceType> kinds;
        for (const auto& part : parts) kinds.push_back(part.resourceType);
        return kinds;
    }
    return {};
}

bool GreedyPlayer::UnlockResource()
{
    User& user = Record();
    // The cheapest resource that a wanted potion uses, that is still locked and that the wallet pays for.
    const ResourceElement* cheapest = nullptr;
    for (PotionType potion : kWanted)
        if (const PotionRecipe* recipe = RecipeFor(potion))
            for (const auto& part : recipe->resourceTypes) {
                const ResourceElement* element = ResourcesDB::Instance()->GetResource(part.resourceType);
                if (!element || Unlocked(user, part.resourceType) ||
                    element->unlockPrice.Coins._value > user.currency.Coins._value ||
                    element->unlockPrice.Gems._value > user.currency.Gems._value)
                    continue;
                if (!cheapest || element->unlockPrice.Coins._value < cheapest->unlockPrice.Coins._value)
                    cheapest = element;
            }
    if (!cheapest) return false;
    GoTo(RoomType::Mining);
    if (!Hand("click ChangeResourceButton:0")) return false;
    const bool unlocked = Hand("click ResourceButton:" + Name(cheapest->resourceType) + ":unlock");
    DismissCovers();
    return unlocked;
}

bool GreedyPlayer::TendMines()
{
    if (session_.Seconds() < nextMineLook_) return false;
    // Set before any work, so a look that finds nothing to do also waits a minute.
    nextMineLook_ = session_.Seconds() + 60;
    User& user = Record();
    // A reference into the live record, so the loop sees the changes its own moves make.
    const auto& cells = user.userProgress.MiningCells;
    if (cells.empty()) return false;
    if (UnlockResource()) return true;
    const auto needed = NeededResources();
    bool acted = false;
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::string cell = "mining:" + std::to_string(cells[i].index);
        if (!needed.empty()) {
            // The needed resources are dealt out in turn, the scarcest first: two resources over
            // three cells give first, second, first, so the scarcest gets the extra cell.
            const ResourceType want = needed[i % needed.size()];
            if (cells[i].resourceType != want) {
                GoTo(RoomType::Mining);
                Hand("click ChangeResourceButton:" + std::to_string(cells[i].index));
                Hand("click ResourceButton:" + Name(want) + ":select");
                DismissCovers();
                acted = true;
            }
        }
        if (cells[i].Mob._id.empty()) {
            // The lowest mob on the board that mines at all: mining pays by the kind's place in the list.
            const auto board = Board();
            const PlayerCell* miner = nullptr;
            for (const auto& slot : board)
                if (slot.kind > 0 && (!miner || slot.kind < miner->kind)) miner = &slot;
            // Without a suitable mob the cell stays empty, but the loop goes on, as later cells
            // may still need another resource.
            if (!miner) continue;
            const std::string from = miner->target;
            if (!SendThroughStrip(from, RoomType::Mining, cell)) continue;
            acted = true;
        }
    }
    return acted;
}

bool GreedyPlayer::Brew()
{
    if (session_.Seconds() < nextBrewLook_) return false;
    nextBrewLook_ = session_.Seconds() + 60;
    User& user = Record();
    for (PotionType potion : kWanted) {
        const PotionRecipe* recipe = RecipeFor(potion);
        if (!recipe) continue;
        const int batches = Batches(user, *recipe);
        if (batches < 1) continue;
        GoTo(RoomType::Crafting);
        for (int slot = 0; slot < 3; ++slot) session_.Click("InsertCraftSpot:" + std::to_string(slot));
        for (size_t slot = 0; slot < recipe->resourceTypes.size(); ++slot)
            Hand("drag ResourceCraftButton:" + Name(recipe->resourceTypes[slot].resourceType) +
                 " InsertCraftSpot:" + std::to_string(slot));
        Hand("click MultiplayerButton:" + std::to_string(batches >= 10 ? 10 : batches >= 5 ? 5 : 1));
        Hand("click EndCraftSpot");
        return true;
    }
    return false;
}

// Tries only the first suitable potion and returns, so the inventory is not walked further after a
// drink may have changed it.
bool GreedyPlayer::DrinkPotions()
{
    User& user = Record();
    for (const auto& potion : user.inventory.Potions()) {
        const PotionType type = potion.PotionType;
        // A boost already running is not worth a second potion; the boss potion is used in the dungeon.
        if (type == PotionType::DivideBossHealth || BoostRuns(user.userProgress.UserBuffs, type)) continue;
        if (!Hand("click PotionsButton")) return false;
        const bool drunk = Hand("click PotionButton:" + Name(type));
        // Closed even when the potion was refused, so the panel does not cover the next move.
        Hand("click closeButton:PotionsPanel");
        return drunk;
    }
    return false;
}

bool GreedyPlayer::SendThroughStrip(const std::string& from, RoomType room, const std::string& to)
{
    // The name of the strip cell is kept as text because it is needed again after the first drag
    // has changed the record.
    std::string strip;
    for (const auto& cell : Record().userProgress.TransitionCells)
        if (cell.Mob._id.empty()) {
            strip = "transition:" + std::to_string(cell.index);
            break;
        }
    // The first drag has to come before the change of room, since the strip is what carries the
    // mob across.
    if (strip.empty() || !Hand("drag " + from + " " + strip)) return false;
    GoTo(room);
    // If this drag is refused the mob stays on the strip, and ClearStrip takes it up on a later
    // turn.
    return Hand("drag " + strip + " " + to);
}
