#pragma once
#include "core/SmartValue.h"

// The coin-and-gem wallet; also used as a price or a reward. A new wallet holds 300 coins and 1 gem.
struct Currency {
    SmartValue<double> Coins{300};
    SmartValue<double> Gems{1};

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("Coins", self.Coins);
        v("Gems", self.Gems);
    }
    bool operator==(const Currency&) const = default;
};
