/*
 * Holds a factor and a duration for each of six boosts: an amount and a speed for earning, mining
 * and damage. Activating sets a factor to 2 and stopping sets it to 1. Nothing here counts time,
 * so the caller has to stop a boost when its duration is over. The factors are saved as well, so a
 * record written during a boost still carries a 2 until SetDefault runs.
 */
#pragma once

// The six factors that potion boosts double while they run, and the length of one boost of each kind.
struct UserBuffs {
    double earningMultiplayer = 1;
    float earningSpeedMultiplayer = 1;
    double miningMultiplayer = 1;
    float miningSpeedMultiplayer = 1;
    double damageMultiplayer = 1;
    float damageSpeedMultiplayer = 1;
    // Activating or stopping a boost neither reads nor changes its duration.
    float earningMultiplayerDuration = 60;
    float earningSpeedMultiplayerDuration = 60;
    float miningMultiplayerDuration = 60;
    float miningSpeedMultiplayerDuration = 60;
    float damageMultiplayerDuration = 60;
    float damageSpeedMultiplayerDuration = 60;

    // All six factors back to 1; the durations stay as they are. Boosts never survive a restart.
    void SetDefault();

    // Assigns 2 instead of multiplying, so activating twice still gives 2, not 4, and a single
    // stop ends the boost.
    void ActivateEarningMultiplayerBuff() { earningMultiplayer = 2; }
    void ActivateEarningSpeedMultiplayerBuff() { earningSpeedMultiplayer = 2; }
    void ActivateMiningMultiplayerBuff() { miningMultiplayer = 2; }
    void ActivateMiningSpeedMultiplayerBuff() { miningSpeedMultiplayer = 2; }
    void ActivateDamageMultiplayerBuff() { damageMultiplayer = 2; }
    void ActivateDamageSpeedMultiplayerBuff() { damageSpeedMultiplayer = 2; }
    void StopEarningMultiplayerBuff() { earningMultiplayer = 1; }
    void StopEarningSpeedMultiplayerBuff() { earningSpeedMultiplayer = 1; }
    void StopMiningMultiplayerBuff() { miningMultiplayer = 1; }
    void StopMiningSpeedMultiplayerBuff() { miningSpeedMultiplayer = 1; }
    void StopDamageMultiplayerBuff() { damageMultiplayer = 1; }
    void StopDamageSpeedMultiplayerBuff() { damageSpeedMultiplayer = 1; }

    // A new field needs a line here as well: operator== picks it up by itself, but saving does
    // not.
    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("earningMultiplayer", self.earningMultiplayer);
        v("earningSpeedMultiplayer", self.earningSpeedMultiplayer);
        v("miningMultiplayer", self.miningMultiplayer);
        v("miningSpeedMultiplayer", self.miningSpeedMultiplayer);
        v("damageMultiplayer", self.damageMultiplayer);
        v("damageSpeedMultiplayer", self.damageSpeedMultiplayer);
        v("earningMultiplayerDuration", self.earningMultiplayerDuration);
        v("earningSpeedMultiplayerDuration", self.earningSpeedMultiplayerDuration);
        v("miningMultiplayerDuration", self.miningMultiplayerDuration);
        v("miningSpeedMultiplayerDuration", self.miningSpeedMultiplayerDuration);
        v("damageMultiplayerDuration", self.damageMultiplayerDuration);
        v("damageSpeedMultiplayerDuration", self.damageSpeedMultiplayerDuration);
    }
    bool operator==(const UserBuffs&) const = default;
};
