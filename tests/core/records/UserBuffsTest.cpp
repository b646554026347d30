/*
 * Checks that SetDefault ends the six boosts but leaves a changed duration alone.
 */
#include "core/records/UserBuffs.h"

#include <gtest/gtest.h>

TEST(UserBuffs, SetDefaultEndsEveryBoostAndKeepsTheirLengths)
{
    UserBuffs buffs;
    buffs.ActivateEarningMultiplierBuff();
    buffs.ActivateEarningSpeedMultiplierBuff();
    buffs.ActivateMiningMultiplierBuff();
    buffs.ActivateMiningSpeedMultiplierBuff();
    buffs.ActivateDamageMultiplierBuff();
    buffs.ActivateDamageSpeedMultiplierBuff();
    buffs.miningMultiplierDuration = 75;
    EXPECT_EQ(buffs.damageSpeedMultiplier, 2);

    buffs.SetDefault();
    // Fresh buffs with only the 75 carried over, so comparing the whole record catches a factor
    // left at 2.
    UserBuffs expected;
    expected.miningMultiplierDuration = 75;
    EXPECT_EQ(buffs, expected);
}
