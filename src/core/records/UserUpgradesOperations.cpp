/*
 * Looks up upgrades by their four keys; both Find overloads share one linear search, and the
 * multiplier lookup goes through Find.
 */
#include "core/records/UserUpgrades.h"

namespace {
template <class List> auto* FindIn(List& list, UpgradeType type, MobType mob, PotionType potion, UpgradeRoomType room)
{
    // The first match wins if entries share all four keys.
    for (auto& entry : list)
        if (entry.UpgradeType == type && entry.MobType == mob && entry.PotionType == potion &&
            entry.UpgradeRoomType == room)
            return &entry;
    // The cast gives this return the same pointer type as the one above, const or not; a bare
    // nullptr would break the deduction of auto*.
    return static_cast<decltype(&list.front())>(nullptr);
}
} // namespace

Upgrade* UserUpgrades::Find(::UpgradeType type, ::MobType mob, ::PotionType potion, ::UpgradeRoomType room)
{
    // The pointer leads into the vector, so adding or removing entries can invalidate it.
    return FindIn(Upgrades, type, mob, potion, room);
}

const Upgrade* UserUpgrades::Find(::UpgradeType type, ::MobType mob, ::PotionType potion, ::UpgradeRoomType room) const
{
    return FindIn(Upgrades, type, mob, potion, room);
}

double UserUpgrades::GetUpgradeMultiplierByType(::UpgradeType type, ::MobType mob, ::PotionType potion,
                                                ::UpgradeRoomType room) const
{
    const Upgrade* entry = Find(type, mob, potion, room);
    return entry ? entry->value : 1;
}
