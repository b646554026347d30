/*
 * Checks the wallet of mined resources: which field each resource type reaches, how that mapping
 * passes through JSON, when a withdrawal is refused and how many batches an amount pays for.
 * Amounts go in through AddResource or straight into _value, and results are read from the fields
 * or the return values. Each wallet is local to its test; the state shared with other tests is the
 * global switch GameLogger::enableLogging, which the logging test turns on and off again.
 */
#include "core/records/MiningCurrency.h"
#include "core/GameLogger.h"
#include "core/UserJson.h"
#include "core/records/User.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

TEST(MiningCurrency, BonemealAndDrySlimeAreStoredUnderEachOthersNames)
{
    // The three amounts differ, so a value landing in the wrong field can't pass unnoticed.
    User user;
    user.miningCurrency.AddResource(ResourceType::Bonemeal, 5);
    user.miningCurrency.AddResource(ResourceType::DrySlime, 7);
    user.miningCurrency.AddResource(ResourceType::Coal, 3);
    EXPECT_EQ(user.miningCurrency.DrySlime.Value(), 5);
    EXPECT_EQ(user.miningCurrency.Bonemeal.Value(), 7);
    EXPECT_EQ(user.miningCurrency.Coal.Value(), 3);
    const std::string text = UserJson::Write(user);
    EXPECT_NE(
        text.find(R"("miningCurrency":{"Bonemeal":{"_value":7.0},"DrySlime":{"_value":5.0},"Coal":{"_value":3.0})"),
        std::string::npos)
        << text;

    // Read back through the same mapping, each resource has its own amount again.
    const User loaded = UserJson::Read(text);
    // The text holds 7 for Bonemeal and 5 for DrySlime, yet asking by type gives 5 and 7.
    // Uncrossing the lookup or the field names alone would swap the two amounts in records already
    // saved.
    EXPECT_EQ(loaded.miningCurrency.GetUserResource(ResourceType::Bonemeal)->Value(), 5);
    EXPECT_EQ(loaded.miningCurrency.GetUserResource(ResourceType::DrySlime)->Value(), 7);
}

TEST(MiningCurrency, EveryOtherTypeHasTheFieldOfItsNameAndNoneHasNone)
{
    MiningCurrency wallet;
    const struct {
        ResourceType type;
        SmartValue<double>* field;
    } cases[] = {{ResourceType::Coal, &wallet.Coal},
                 {ResourceType::LapisCrumbles, &wallet.LapisCrumbles},
                 {ResourceType::IronPowder, &wallet.IronPowder},
                 {ResourceType::GoldDust, &wallet.GoldDust},
                 {ResourceType::EnderEssence, &wallet.EnderEssence},
                 {ResourceType::DiamondDust, &wallet.DiamondDust}};
    // Addresses are compared, not amounts: all these fields could hold equal values, and a lookup
    // returning the wrong one would still fail.
    for (const auto& c : cases) EXPECT_EQ(wallet.GetUserResource(c.type), c.field) << static_cast<int>(c.type);
    EXPECT_EQ(wallet.GetUserResource(ResourceType::None), nullptr);
    // Even a withdrawal of zero is refused here, because None has no field to take it from.
    EXPECT_FALSE(wallet.WithdrawResource(ResourceType::None, 0));
    EXPECT_EQ(wallet.CanBuyCount(ResourceType::None, 1), 0);
}

TEST(MiningCurrency, WithdrawTakesAtMostWhatIsHeld)
{
    MiningCurrency wallet;
    wallet.GoldDust._value = 5;
    // A refused withdrawal changes nothing: 6 out of 5 leaves 5. The limit is inclusive, so after
    // taking 2 the remaining 3 can go in one call.
    EXPECT_FALSE(wallet.WithdrawResource(ResourceType::GoldDust, 6));
    EXPECT_EQ(wallet.GoldDust.Value(), 5);
    EXPECT_TRUE(wallet.WithdrawResource(ResourceType::GoldDust, 2));
    EXPECT_EQ(wallet.GoldDust.Value(), 3);
    EXPECT_TRUE(wallet.WithdrawResource(ResourceType::GoldDust, 3));
    EXPECT_EQ(wallet.GoldDust.Value(), 0);
}

TEST(MiningCurrency, CanBuyCountLogsWhatItComparesAndCountsWholeBatches)
{
    GameLogger::enableLogging = true;
    LogCapture log;
    MiningCurrency wallet;
    wallet.Coal._value = 7.9;
    // 7.9 / 2 is 3.95, cut down to 3 whole batches. A need of 0 yields 0 instead of a division,
    // but still logs its line, hence two lines below.
    EXPECT_EQ(wallet.CanBuyCount(ResourceType::Coal, 2), 3);
    EXPECT_EQ(wallet.CanBuyCount(ResourceType::Coal, 0), 0);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].text.find("Coal count: 7.9 need value: 2"), std::string::npos) << log.Lines()[0].text;
    GameLogger::enableLogging = false;
}

// A record from the cloud or a hand edit can hold any amount: converting one beyond 2^31 to an int was
// undefined (in practice INT_MIN, so a rich player could craft nothing).
TEST(MiningCurrency, CanBuyCountClampsAmountsOutsideTheIntRange)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // The amount is clamped before it is divided: 1e12 with a need of 10 gives kMax / 10, not
    // kMax. The pair -1e12 and -1 matters because kMin / -1 doesn't fit an int. NaN counts as
    // nothing held, and 2147483648 is the first whole amount above kMax.
    const struct {
        double held;
        int need;
        int expected;
    } cases[] = {{1e12, 1, kMax},        {1e12, 10, kMax / 10}, {-1e12, 1, kMin},
                 {-1e12, -1, kMax},      {std::nan(""), 1, 0},  {std::numeric_limits<double>::infinity(), 3, kMax / 3},
                 {2147483648.0, 1, kMax}};
    for (const auto& c : cases) {
        MiningCurrency wallet;
        wallet.IronPowder._value = c.held;
        EXPECT_EQ(wallet.CanBuyCount(ResourceType::IronPowder, c.need), c.expected) << c.held << " / " << c.need;
    }
}
