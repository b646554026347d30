#pragma once
#include "core/records/Potion.h"
#include "platform/Event.h"
#include "platform/ScopedStatic.h"

#include <utility>
#include <vector>

// The potions the player holds, one entry per potion in the order they were added.
struct Inventory {
    std::vector<Potion> potions;

    // Raised after every add or removal (also a removal that found nothing), once the record is saved.
    static inline SceneScoped<Event<>> OnPotionsCountChanged;

    // Appends one potion of the type, saves the record, raises OnPotionsCountChanged.
    void AddPotion(PotionType type);
    // Removes the first potion of the type if there is one; saves and raises OnPotionsCountChanged either way.
    void RemovePotionByType(PotionType type);

    const std::vector<Potion>& Potions() const { return potions; }
    void SetPotions(std::vector<Potion> list) { potions = std::move(list); }

    template <class Self, class V> static void Visit(Self& self, V& v) { v("potions", self.potions); }
    bool operator==(const Inventory&) const = default;
};
