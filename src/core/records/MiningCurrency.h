#pragma once
#include "core/Enums.h"
#include "core/SmartValue.h"

// The resource wallet of the mining room: one stored member per resource. Which member holds a type is
// the resource registry's (core/registry/ResourceRegistry.cpp): Bonemeal and DrySlime are crossed there,
// as saved records hold Bonemeal under "DrySlime" and the other way round.
struct MiningCurrency {
    SmartValue<double> Bonemeal;
    SmartValue<double> DrySlime;
    SmartValue<double> Coal;
    SmartValue<double> LapisCrumbles;
    SmartValue<double> IronPowder;
    SmartValue<double> GoldDust;
    SmartValue<double> EnderEssence;
    SmartValue<double> DiamondDust;

    // Operations live in core/records/MiningCurrencyOperations.cpp; none of them saves.
    // The amount of the type; null for None.
    SmartValue<double>* GetUserResource(ResourceType type);
    const SmartValue<double>* GetUserResource(ResourceType type) const;
    // Lowers the amount when at least `amount` is held; otherwise changes nothing and returns false.
    bool WithdrawResource(ResourceType type, int amount);
    // Whole batches of needCount the held amount pays for (0 for needCount 0); logs what it compared.
    int CanBuyCount(ResourceType type, int needCount) const;
    // Adds a mined yield.
    void AddResource(ResourceType type, double amount);

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("Bonemeal", self.Bonemeal);
        v("DrySlime", self.DrySlime);
        v("Coal", self.Coal);
        v("LapisCrumbles", self.LapisCrumbles);
        v("IronPowder", self.IronPowder);
        v("GoldDust", self.GoldDust);
        v("EnderEssence", self.EnderEssence);
        v("DiamondDust", self.DiamondDust);
    }
    bool operator==(const MiningCurrency&) const = default;
};
