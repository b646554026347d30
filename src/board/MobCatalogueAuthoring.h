#pragma once
#include "board/MobSO.h"

#include <vector>

// How the mob catalogue is authored: the first kind is set by hand, every later kind is derived from the
// one before it. tools/generate_mobs writes the result to data/mobs.json; a test keeps the two equal.
class MobCatalogueAuthoring {
public:
    static constexpr int kTiersPerFamily = 6;

    // The hand-set numbers of "SlimeFirst"; its health is the fresh dungeon record's boss health.
    static MobSO FirstKind();

    // The kind at `position` of the list (family and tier given), derived from the kind before it.
    static MobSO Derive(const MobSO& prev, ::MobType family, ::MobTier tier, int position);

    // Every family of the registry, six tiers each, in catalogue order, starting from `first`.
    static std::vector<MobSO> Generate(const MobSO& first);

    // Pictures, models and particle colour of a kind: content that follows from its family and tier.
    static void Dress(MobSO& kind);
};
