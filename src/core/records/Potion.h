/*
 * Wraps one potion kind as a saved record; two potions of the same kind compare equal, having no
 * other identity.
 */
#pragma once
#include "core/Enums.h"

// One potion held in the inventory.
struct Potion {
    ::PotionType PotionType = ::PotionType::None;

    Potion() = default;
    explicit Potion(::PotionType type) : PotionType(type) {}

    template <class Self, class V> static void Visit(Self& self, V& v) { v("PotionType", self.PotionType); }
    bool operator==(const Potion&) const = default;
};
