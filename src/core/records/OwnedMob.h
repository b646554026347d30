/*
 * Adds an ownership flag to a mob id; Visit hands over the base's _id first, then the flag.
 */
#pragma once
#include "core/records/MobReference.h"

struct OwnedMob : MobReference {
    bool isOwned = false;

    using MobReference::MobReference;

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        MobReference::Visit(self, v);
        v("isOwned", self.isOwned);
    }
    bool operator==(const OwnedMob&) const = default;
};
