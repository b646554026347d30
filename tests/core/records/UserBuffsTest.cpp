/*
 * Checks that SetDefault puts the factors back but keeps the durations, by comparing with a fresh
 * UserBuffs.
 */
#include "core/records/UserBuffs.h"

#include <gtest/gtest.h>

TEST(UserBuffs, SetDefaultEndsEveryBoostAndKeepsTheirLengths)
{
    UserBuffs buffs;
    buffs.ActivateEarningMultiplayerBuff();
    buffs.ActivateEarningSpeedMultiplayerBuff();
    buffs.ActivateMiningMultiplayerBuff();
    buffs.ActivateMiningSpeedMultiplayerBuff();
    buffs.ActivateDamageMultiplayerBuff();
    buffs.ActivateDamageSpeedMultiplayerBuff();
    // Differs from the default, so a SetDefault that reset the lengths would fail.
    buffs.miningMultiplayerDuration = 75;
    EXPECT_EQ(buffs.damageSpeedMultiplayer, 2);

    buffs.SetDefault();
    UserBuffs expected;
    expected.miningMultiplayerDuration = 75;
    EXPECT_EQ(buffs, expected);
}
