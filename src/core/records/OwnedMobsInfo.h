#pragma once
#include "core/records/OwnedMob.h"

#include <vector>

// One entry per catalogue kind, filled once at start-up.
struct OwnedMobsInfo {
    std::vector<OwnedMob> ownedMobs;

    template <class Self, class V> static void Visit(Self& self, V& v) { v("ownedMobs", self.ownedMobs); }
    bool operator==(const OwnedMobsInfo&) const = default;
};
