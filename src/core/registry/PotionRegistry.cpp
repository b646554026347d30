/*
 * Lists the eight built-in potion kinds. None has no row, so the registry's Find returns null for
 * it although EnumEntries includes it.
 */
#include "core/registry/PotionRegistry.h"

std::vector<PotionRow> PotionRow::BuiltIn()
{
    return {
        {PotionType::EarningDouble, "EarningDouble"},       {PotionType::EarningSpeed, "EarningSpeed"},
        {PotionType::DamageDouble, "DamageDouble"},         {PotionType::DamageSpeed, "DamageSpeed"},
        {PotionType::MiningDouble, "MiningDouble"},         {PotionType::MiningSpeed, "MiningSpeed"},
        {PotionType::DivideBossHealth, "DivideBossHealth"}, {PotionType::FastTimeForward, "FastTimeForward"},
    };
}
