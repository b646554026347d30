#pragma once
#include "goals/RewardBadge.h"

// The mark on the daily-tasks button while a finished task's reward waits to be claimed.
class DailyTasksBadge : public RewardBadge {
public:
    static bool RewardWaiting();

protected:
    bool Waiting() const override { return RewardWaiting(); }
};
