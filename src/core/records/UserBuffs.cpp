/*
 * Ends all six boosts through their own Stop methods, leaving each factor at 1.
 */
#include "core/records/UserBuffs.h"

void UserBuffs::SetDefault()
{
    StopEarningMultiplayerBuff();
    StopEarningSpeedMultiplayerBuff();
    StopMiningMultiplayerBuff();
    StopMiningSpeedMultiplayerBuff();
    StopDamageMultiplayerBuff();
    StopDamageSpeedMultiplayerBuff();
}
