#pragma once
#include <string>

struct WaitingOfflineReward;

// What the offline panel says about a waiting reward, in the active language: how long the player
// was away, and what the rules held back (the reduced rate, the most time paid for, the coin cap).
class OfflineRewardTexts {
public:
    static constexpr const char* kAwayKey = "offline_reward_away";        // "You were away {0}"
    static constexpr const char* kFullKey = "offline_reward_full";        // "Paid in full for {0}"
    static constexpr const char* kRatesKey = "offline_reward_rates";      // in full for {0}, {1}% for {2}
    static constexpr const char* kUnpaidKey = "offline_reward_unpaid";    // {0} past the {1} limit
    static constexpr const char* kOverCapKey = "offline_reward_over_cap"; // {0} coins did not fit
    static constexpr const char* kDaysKey = "duration_days";              // "{0} d"
    static constexpr const char* kHoursKey = "duration_hours";            // "{0} h"
    static constexpr const char* kMinutesKey = "duration_minutes";        // "{0} min"
    static constexpr const char* kSecondsKey = "duration_seconds";        // "{0} s"

    // "3 h 12 min", "2 d 5 h", "40 min", "45 s": the two largest units, whole ones, rounded down.
    static std::string Duration(double seconds);
    static std::string Away(const WaitingOfflineReward& reward);
    // One line per rule that held something back, the rate line first; `lateRate` is a share (0.15).
    // Less than a minute past the limit is not worth a line.
    static std::string HeldBack(const WaitingOfflineReward& reward, double lateRate, double maxSeconds);
};
