/*
 * Keeps the current boost factors and the boost lengths as plain saved data. Each kind has an
 * Activate and Stop pair that writes a fixed number, and SetDefault runs the Stop methods. Visit
 * passes the factors on too, so one saved during a boost is stored as 2 and stays 2 after loading
 * until it is reset.
 */
#pragma once

// The six factors that potion boosts double while they run, and the length of one boost of each kind.
struct UserBuffs {
    double earningMultiplier = 1;
    float earningSpeedMultiplier = 1;
    double miningMultiplier = 1;
    float miningSpeedMultiplier = 1;
    double damageMultiplier = 1;
    float damageSpeedMultiplier = 1;
    // Activate and Stop don't read the durations and the struct keeps no clock, so a boost ends
    // only when its Stop method or SetDefault is called.
    float earningMultiplierDuration = 60;
    float earningSpeedMultiplierDuration = 60;
    float miningMultiplierDuration = 60;
    float miningSpeedMultiplierDuration = 60;
    float damageMultiplierDuration = 60;
    float damageSpeedMultiplierDuration = 60;

    // All six factors back to 1; the durations stay as they are. Boosts never survive a restart.
    void SetDefault();

    // Sets the factor to 2 instead of multiplying it, so activating twice still gives 2 and a
    // single Stop returns it to 1.
    void ActivateEarningMultiplierBuff() { earningMultiplier = 2; }
    void ActivateEarningSpeedMultiplierBuff() { earningSpeedMultiplier = 2; }
    void ActivateMiningMultiplierBuff() { miningMultiplier = 2; }
    void ActivateMiningSpeedMultiplierBuff() { miningSpeedMultiplier = 2; }
    void ActivateDamageMultiplierBuff() { damageMultiplier = 2; }
    void ActivateDamageSpeedMultiplierBuff() { damageSpeedMultiplier = 2; }
    void StopEarningMultiplierBuff() { earningMultiplier = 1; }
    void StopEarningSpeedMultiplierBuff() { earningSpeedMultiplier = 1; }
    void StopMiningMultiplierBuff() { miningMultiplier = 1; }
    void StopMiningSpeedMultiplierBuff() { miningSpeedMultiplier = 1; }
    void StopDamageMultiplierBuff() { damageMultiplier = 1; }
    void StopDamageSpeedMultiplierBuff() { damageSpeedMultiplier = 1; }

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        // The saved keys say "Multiplayer" where the members say Multiplier. A member can be
        // renamed freely, but a changed key would no longer match existing records.
        v("earningMultiplayer", self.earningMultiplier);
        v("earningSpeedMultiplayer", self.earningSpeedMultiplier);
        v("miningMultiplayer", self.miningMultiplier);
        v("miningSpeedMultiplayer", self.miningSpeedMultiplier);
        v("damageMultiplayer", self.damageMultiplier);
        v("damageSpeedMultiplayer", self.damageSpeedMultiplier);
        v("earningMultiplayerDuration", self.earningMultiplierDuration);
        v("earningSpeedMultiplayerDuration", self.earningSpeedMultiplierDuration);
        v("miningMultiplayerDuration", self.miningMultiplierDuration);
        v("miningSpeedMultiplayerDuration", self.miningSpeedMultiplierDuration);
        v("damageMultiplayerDuration", self.damageMultiplierDuration);
        v("damageSpeedMultiplayerDuration", self.damageSpeedMultiplierDuration);
    }
    bool operator==(const UserBuffs&) const = default;
};
