/*
 * Builds the upgrade list of a fresh record: ten fixed entries, then three for each mob family and
 * two for each potion kind.
 */
#include "core/records/UserUpgrades.h"

#include "core/EnumExtensions.h"

std::vector<Upgrade> UserUpgrades::FreshUpgrades()
{
    using enum UpgradeType;
    // MobType::None as third argument selects the mob constructor, which also sets the potion key
    // to None.
    std::vector<Upgrade> upgrades{
        {IncreaseMaxOfflineCoins, UpgradeRoomType::Additional, MobType::None},
        {IncreaseMaxOfflineGems, UpgradeRoomType::Additional, MobType::None},
        {IncreaseMaxOfflineTier1Resources, UpgradeRoomType::Additional, MobType::None},
        {IncreaseMaxOfflineTier2Resources, UpgradeRoomType::Additional, MobType::None},
        {IncreaseMaxOfflineTier3Resources, UpgradeRoomType::Additional, MobType::None},
        {IncreaseMaxMobsCount, UpgradeRoomType::Main, MobType::None},
        {BuyNewSpawnerCell, UpgradeRoomType::Main, MobType::None},
        {BuyNewMobCell, UpgradeRoomType::Main, MobType::None},
        {IncreaseMaxMiningCellsCount, UpgradeRoomType::Mining, MobType::None},
        {BuyNewFightingCell, UpgradeRoomType::Fighting, MobType::None},
    };
    // Every family, None and LastType included, in ascending order.
    for (const auto& mob : EnumExtensions::Entries<MobType>()) {
        // The same family gets one entry in each of three rooms, and the type and room keys tell
        // them apart.
        upgrades.emplace_back(IncreaseMaxSpawnerCellsIncome, UpgradeRoomType::Main, mob.value);
        upgrades.emplace_back(IncreaseMaxMiningCellsIncome, UpgradeRoomType::Mining, mob.value);
        upgrades.emplace_back(IncreaseMaxFightingCellsDPS, UpgradeRoomType::Fighting, mob.value);
    }
    // Every potion kind, None included, in ascending order.
    for (const auto& potion : EnumExtensions::Entries<PotionType>()) {
        // Here the third argument is a PotionType, so the mob key becomes None.
        upgrades.emplace_back(IncreaseMaxPotionDuration, UpgradeRoomType::Crafting, potion.value);
        upgrades.emplace_back(IncreaseMaxPotionMultiplier, UpgradeRoomType::Crafting, potion.value);
    }
    // With 11 family entries and 9 potion entries the size is 10 + 33 + 18 = 61.
    return upgrades;
}
