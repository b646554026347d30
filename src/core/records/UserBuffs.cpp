/*
 * Resets the six boost factors by running each kind's Stop method in turn.
 */
#include "core/records/UserBuffs.h"

void UserBuffs::SetDefault()
{
    StopEarningMultiplierBuff();
    StopEarningSpeedMultiplierBuff();
    StopMiningMultiplierBuff();
    StopMiningSpeedMultiplierBuff();
    StopDamageMultiplierBuff();
    StopDamageSpeedMultiplierBuff();
}
