#pragma once
#include "platform/Task.h"

struct User;
struct UserBuffs;

// The coin payout of the main scene: every 1 / earning-speed seconds of real time the stored rate,
// times the earning factor, goes to the coins. The game manager starts CollectIncome once.
class IncomePayout {
public:
    // Payments that fell due within one frame are all made, when the frame is not longer than this.
    static constexpr double kMostCatchUpSeconds = 3;
    static constexpr double kDueEpsilon = 1e-6; // as the scheduler's real-time waits

    // Seconds of real time between payments; a factor that is not positive counts as 1.
    static double PayoutInterval(const UserBuffs& buffs);
    // One payment: a single write of the coins, so their listener hears it once. Does not save.
    static void PayOnce(User& user);
    // Runs for the life of its owner; the first payment comes after the first wait.
    static Task CollectIncome();
};
