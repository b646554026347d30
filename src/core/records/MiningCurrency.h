#pragma once
#include "core/SmartValue.h"

// The resource wallet of the mining room.
struct MiningCurrency {
    SmartValue<double> Bonemeal;
    SmartValue<double> DrySlime;
    SmartValue<double> Coal;
    SmartValue<double> LapisCrumbles;
    SmartValue<double> IronPowder;
    SmartValue<double> GoldDust;
    SmartValue<double> EnderEssence;
    SmartValue<double> DiamondDust;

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
