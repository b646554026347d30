#pragma once
#include "goals/RewardBadge.h"

// The mark on the achievements button while a held achievement of the map waits for its reward.
class AchievementsBadge : public RewardBadge {
public:
    // A held achievement of the catalogue is not rewarded yet.
    static bool RewardWaiting();

protected:
    bool Waiting() const override { return RewardWaiting(); }
};
