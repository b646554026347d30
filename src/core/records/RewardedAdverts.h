#pragma once
#include <string>
#include <vector>

// When each repeatable rewarded advert last paid, and how many it paid on that day: what its cooldown
// and daily cap are measured from. A record from before the limits has none, so every offer is ready.
struct RewardedAdvertUse {
    std::string offer;
    double lastPaid = 0; // local civil seconds (OfflineClock)
    int day = 0;         // lastPaid's local day, counted from 1970-01-01
    int paidThatDay = 0;

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("offer", self.offer);
        v("lastPaid", self.lastPaid);
        v("day", self.day);
        v("paidThatDay", self.paidThatDay);
    }
    bool operator==(const RewardedAdvertUse&) const = default;
};

struct RewardedAdverts {
    std::vector<RewardedAdvertUse> Uses;

    template <class Self, class V> static void Visit(Self& self, V& v) { v("Uses", self.Uses); }
    bool operator==(const RewardedAdverts&) const = default;
};
