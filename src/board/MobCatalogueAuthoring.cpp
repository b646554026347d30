/*
 * Generates the mob catalogue from a single starting kind. Generate walks the families and their
 * tiers in order, and Derive computes each kind from the one just before it, so changing a
 * starting value or a factor shifts everything that follows. Dress then fills in names and colour.
 */
#include "board/MobCatalogueAuthoring.h"

#include "core/EnumExtensions.h"

namespace {
Color FamilyColor(MobType family)
{
    switch (family) {
    case MobType::Slime: return {0.43f, 0.78f, 0.35f, 1};
    case MobType::Zombie: return {0.27f, 0.55f, 0.43f, 1};
    case MobType::Skeleton: return {0.88f, 0.86f, 0.78f, 1};
    case MobType::Spider: return {0.67f, 0.16f, 0.2f, 1};
    case MobType::Creeper: return {0.24f, 0.86f, 0.24f, 1};
    case MobType::Ember: return {0.98f, 0.55f, 0.12f, 1};
    case MobType::Vex: return {0.59f, 0.78f, 0.98f, 1};
    case MobType::Ender: return {0.67f, 0.27f, 0.86f, 1};
    case MobType::Stray: return {0.63f, 0.82f, 0.84f, 1};
    default: return Color::White();
    }
}
} // namespace

MobSO MobCatalogueAuthoring::FirstKind()
{
    MobSO first;
    first.MobCost = 15;
    first.MobExperience = 10;
    first.mobIncome = 1;
    first.mobDamage = 0.7;
    first.mobAttackDelay = 2;
    first.mobMining = 0;
    first.mobHealth = 80;
    first.MobType = MobType::Slime;
    first.MobTier = MobTier::First;
    Dress(first);
    return first;
}

// The first tier of a family uses the steeper factors. From a cost of 15, the next tier costs 15 *
// 1.45 = 21.75, while a new family would start at 15 * 2.6 = 39.
MobSO MobCatalogueAuthoring::Derive(const MobSO& prev, MobType family, MobTier tier, int position)
{
    const bool newFamily = tier == MobTier::First;
    MobSO next;
    next.MobCost = prev.MobCost * (newFamily ? 2.6 : 1.45);
    next.MobExperience = prev.MobExperience + (newFamily ? 1 : 0.5);
    next.mobIncome = prev.mobIncome * (newFamily ? 1.8 : 1.2);
    next.mobDamage = prev.mobDamage * (newFamily ? 1.8 : 1.3);
    next.mobHealth = prev.mobHealth * (newFamily ? 3.2 : 1.6);
    next.mobMining = position;
    // A delay of 2 becomes about 1.82. Once the previous delay is 1.25 or less the result is fixed
    // at 1, so it never drops below that.
    next.mobAttackDelay = prev.mobAttackDelay - 0.25 > 1 ? prev.mobAttackDelay / 1.1 : 1;
    next.MobType = family;
    next.MobTier = tier;
    Dress(next);
    return next;
}

std::vector<MobSO> MobCatalogueAuthoring::Generate(const MobSO& first)
{
    std::vector<MobSO> kinds{first};
    kinds.reserve(kFamilies * kTiersPerFamily);
    for (int family = 1; family <= kFamilies; ++family)
        for (int tier = 1; tier <= kTiersPerFamily; ++tier) {
            // The starting kind is already in the list.
            if (family == 1 && tier == 1) continue;
            // The size before the push is the new kind's index, so the second kind gets position
            // 1, which Derive stores as mobMining.
            int position = static_cast<int>(kinds.size());
            kinds.push_back(Derive(kinds.back(), static_cast<MobType>(family), static_cast<MobTier>(tier), position));
        }
    return kinds;
}

// MobType must be set before this call, since the model names and the colour come from it.
void MobCatalogueAuthoring::Dress(MobSO& kind)
{
    std::string family(EnumExtensions::GetName(kind.MobType));
    kind.MobSprite = kind.id();
    kind.MobModel = family;
    kind.BossModel = family + "Boss";
    kind.MobColor = FamilyColor(kind.MobType);
}
