#pragma once
#include "core/LocalDateTime.h"

#include <string>

struct UserOfflineEarning {
    // Local date and time of the last pause or resume; a fresh record holds the moment it was made.
    std::string lastGameExit = LocalDateTime::NowText();
    double maxCoinsAmount = 0;
    double maxGemsAmount = 0;
    // Never read; kept so the saved text keeps its shape.
    double maxCoalAmount = 0;
    double maxGoldAmount = 0;
    double maxPeliteAmount = 0;
    double maxCopperAmount = 0;
    double maxIronAmount = 0;
    double maxObsidianAmount = 0;
    double maxPredAmount = 0;
    double maxVibrAmount = 0;

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("lastGameExit", self.lastGameExit);
        v("maxCoinsAmount", self.maxCoinsAmount);
        v("maxGemsAmount", self.maxGemsAmount);
        v("maxCoalAmount", self.maxCoalAmount);
        v("maxGoldAmount", self.maxGoldAmount);
        v("maxPeliteAmount", self.maxPeliteAmount);
        v("maxCopperAmount", self.maxCopperAmount);
        v("maxIronAmount", self.maxIronAmount);
        v("maxObsidianAmount", self.maxObsidianAmount);
        v("maxPredAmount", self.maxPredAmount);
        v("maxVibrAmount", self.maxVibrAmount);
    }
    bool operator==(const UserOfflineEarning&) const = default;
};
