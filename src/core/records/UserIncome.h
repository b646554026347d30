#pragma once
#include "core/Enums.h"

struct UserIncome {
    double coinsPerSecond = 0;
    int gemsPerHour = 0;

    // The rate is worked out from the mob catalogue by SpawnerIncome (board).

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("coinsPerSecond", self.coinsPerSecond);
        v("gemsPerHour", self.gemsPerHour);
    }
    bool operator==(const UserIncome&) const = default;
};
