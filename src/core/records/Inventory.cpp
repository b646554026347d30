/*
 * Changes the potion list, then saves, then raises the event, so listeners run with the new list
 * in place and the save call finished.
 */
#include "core/records/Inventory.h"

#include "core/RuntimeDB.h"

#include <algorithm>

void Inventory::AddPotion(PotionType type)
{
    potions.emplace_back(type);
    RuntimeDB::SaveUser();
    OnPotionsCountChanged.Raise();
}

void Inventory::RemovePotionByType(PotionType type)
{
    const auto found = std::find_if(potions.begin(), potions.end(),
                                    [type](const Potion& potion) { return potion.PotionType == type; });
    // Erasing end() is undefined, so a type that is not held must skip the erase.
    if (found != potions.end()) potions.erase(found);
    RuntimeDB::SaveUser();
    OnPotionsCountChanged.Raise();
}
