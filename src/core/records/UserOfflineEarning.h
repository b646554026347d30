#pragma once
#include "core/LocalDateTime.h"

#include <string>

// An offline reward generated but not yet collected: it goes into the wallet when the player presses
// Collect, and waits in the record across restarts until then. A later stretch away adds to it.
struct WaitingOfflineReward {
    double coins = 0;
    double gems = 0;
    // The time away it pays for, in three parts: paid at the full rate, at the reduced rate, and past
    // the most that is ever paid for (not paid).
    double fullRateSeconds = 0;
    double lateRateSeconds = 0;
    double unpaidSeconds = 0;
    // Coins the offline coin cap held back.
    double coinsOverCap = 0;

    double AwaySeconds() const { return fullRateSeconds + lateRateSeconds + unpaidSeconds; }
    bool IsEmpty() const { return coins <= 0 && gems <= 0 && AwaySeconds() <= 0; }

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("coins", self.coins);
        v("gems", self.gems);
        v("fullRateSeconds", self.fullRateSeconds);
        v("lateRateSeconds", self.lateRateSeconds);
        v("unpaidSeconds", self.unpaidSeconds);
        v("coinsOverCap", self.coinsOverCap);
    }
    bool operator==(const WaitingOfflineReward&) const = default;
};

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
    WaitingOfflineReward waitingReward;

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
        v("waitingReward", self.waitingReward);
    }
    bool operator==(const UserOfflineEarning&) const = default;
};
