/*
 * Builds the catalogue as a chain: Generate starts from a given first kind and hands Derive the
 * entry it added last, so a changed multiplier carries through to the kinds after it. Dress comes
 * last for a kind, because the sprite, model ids and colour are worked out from the type and tier
 * set before it. No state is kept between calls.
 */
#include "board/MobCatalogueAuthoring.h"

#include "core/EnumExtensions.h"
#include "core/registry/FamilyRegistry.h"

namespace {
Color FamilyColor(MobType family)
{
    const FamilyRow* row = FamilyRegistry::Find(family);
    if (!row) return Color::White();
    return {row->particles[0], row->particles[1], row->particles[2], row->particles[3]};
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

MobSO MobCatalogueAuthoring::Derive(const MobSO& prev, MobType family, MobTier tier, int position)
{
    const bool newFamily = tier == MobTier::First;
    MobSO next;
    // From the first kind's cost of 15, the second tier costs 15 * 1.45 = 21.75; the first tier of
    // a new family multiplies by 2.6 instead.
    next.MobCost = prev.MobCost * (newFamily ? 2.6 : 1.45);
    next.MobExperience = prev.MobExperience + (newFamily ? 1 : 0.5);
    next.mobIncome = prev.mobIncome * (newFamily ? 1.8 : 1.2);
    next.mobDamage = prev.mobDamage * (newFamily ? 1.8 : 1.3);
    next.mobHealth = prev.mobHealth * (newFamily ? 3.2 : 1.6);
    next.mobMining = position;
    // Starting at 2, the delay runs 1.82, 1.65, 1.50, 1.37, 1.24; then 1.24 - 0.25 is no longer
    // above 1, so it settles at 1.
    next.mobAttackDelay = prev.mobAttackDelay - 0.25 > 1 ? prev.mobAttackDelay / 1.1 : 1;
    next.MobType = family;
    next.MobTier = tier;
    Dress(next);
    return next;
}

std::vector<MobSO> MobCatalogueAuthoring::Generate(const MobSO& first)
{
    std::vector<MobSO> kinds{first};
    kinds.reserve(FamilyRegistry::Count() * kTiersPerFamily);
    for (const FamilyRow& family : FamilyRegistry::Rows())
        for (int tier = 1; tier <= kTiersPerFamily; ++tier) {
            if (family.value == first.MobType && tier == static_cast<int>(first.MobTier)) continue;
            // Taken before the push, so it equals the index the new kind is about to get.
            int position = static_cast<int>(kinds.size());
            kinds.push_back(Derive(kinds.back(), family.value, static_cast<MobTier>(tier), position));
        }
    return kinds;
}

void MobCatalogueAuthoring::Dress(MobSO& kind)
{
    std::string family(EnumExtensions::GetName(kind.MobType));
    kind.MobSprite = kind.id();
    kind.MobModel = family;
    kind.BossModel = family + "Boss";
    kind.MobColor = FamilyColor(kind.MobType);
}
