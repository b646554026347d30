#include "core/EnumExtensions.h"
#include "core/GameLogger.h"
#include "core/PlainDecimal.h"
#include "core/records/MiningCurrency.h"
#include "core/registry/ResourceRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {
// The registry row names the wallet's member of each resource.
template <class Wallet> auto* Field(Wallet& wallet, ResourceType type)
{
    const ResourceRow* row = ResourceRegistry::Find(type);
    return row && row->wallet ? &(wallet.*(row->wallet)) : nullptr;
}

// A record from the cloud or a hand edit may hold any double; converting one outside the int range is
// undefined, so it is clamped first (NaN counts as nothing).
int32_t ClampToInt(double amount)
{
    if (std::isnan(amount)) return 0;
    if (amount >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (amount <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(amount);
}
} // namespace

SmartValue<double>* MiningCurrency::GetUserResource(ResourceType type)
{
    return Field(*this, type);
}

const SmartValue<double>* MiningCurrency::GetUserResource(ResourceType type) const
{
    return Field(*this, type);
}

bool MiningCurrency::WithdrawResource(ResourceType type, int amount)
{
    SmartValue<double>* held = GetUserResource(type);
    if (!held || held->Value() < amount) return false;
    held->SetValue(held->Value() - amount);
    return true;
}

int MiningCurrency::CanBuyCount(ResourceType type, int needCount) const
{
    const SmartValue<double>* held = GetUserResource(type);
    const double amount = held ? held->Value() : 0;
    GameLogger::LogWarning(std::string(EnumExtensions::GetName(type)) + " count: " + PlainDecimal(amount) +
                           " need value: " + std::to_string(needCount));
    if (needCount == 0) return 0;
    // In 64 bits: INT_MIN / -1 does not fit an int.
    const int64_t batches = static_cast<int64_t>(ClampToInt(amount)) / needCount;
    return static_cast<int>(
        std::clamp<int64_t>(batches, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void MiningCurrency::AddResource(ResourceType type, double amount)
{
    if (SmartValue<double>* held = GetUserResource(type)) held->SetValue(held->Value() + amount);
}
