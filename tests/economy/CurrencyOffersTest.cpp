/*
 * Checks the two offer amounts as tables of inputs and expected results. The gem offer steps from
 * 1 to 5 with the gem balance; the coin offer is the income over a given time, with the spawn
 * price as its floor.
 */
#include "economy/CurrencyOffersController.h"

#include <gtest/gtest.h>

#include <ostream>

struct GemsCase {
    double balance;
    double offered;
};

// GoogleTest finds this overload by the argument's type and prints a case as text, not raw bytes.
void PrintTo(const GemsCase& c, std::ostream* out)
{
    *out << "held" << c.balance << "_offers" << c.offered;
}

class GemsOfferTest : public ::testing::TestWithParam<GemsCase> {};

TEST_P(GemsOfferTest, GemsOfferedByTheGemBalance)
{
    EXPECT_EQ(CurrencyOffersController::GemsOffer(GetParam().balance), GetParam().offered) << GetParam().balance;
}

// The balances sit on both sides of the steps at 5, 10, 30 and 50. The step itself gets the higher
// offer, and 4.99 is not rounded up to it.
INSTANTIATE_TEST_SUITE_P(Balances, GemsOfferTest,
                         ::testing::Values(GemsCase{0, 1}, GemsCase{4, 1}, GemsCase{4.99, 1}, GemsCase{5, 2},
                                           GemsCase{9, 2}, GemsCase{10, 3}, GemsCase{29, 3}, GemsCase{30, 4},
                                           GemsCase{49, 4}, GemsCase{50, 5}, GemsCase{1e9, 5}));

struct CoinsCase {
    const char* name;
    double coinsPerSecond, spawnPrice, incomeSeconds;
    double offered;
};

void PrintTo(const CoinsCase& c, std::ostream* out)
{
    *out << c.name;
}

class CoinsOfferTest : public ::testing::TestWithParam<CoinsCase> {};

// Paid in minutes of income whatever the wallet holds, and never less than a spawn.
TEST_P(CoinsOfferTest, TenMinutesOfIncomeAndAtLeastASpawn)
{
    const CoinsCase& c = GetParam();
    EXPECT_DOUBLE_EQ(CurrencyOffersController::CoinsOffer(c.coinsPerSecond, c.spawnPrice, c.incomeSeconds), c.offered);
}

// Earning gives 12.5 * 600 = 7500, above the price of 45. LateGame gives 1.68e11, below its price,
// so the price wins.
INSTANTIATE_TEST_SUITE_P(Players, CoinsOfferTest,
                         ::testing::Values(CoinsCase{"Earning", 12.5, 45, 600, 7500},
                                           CoinsCase{"BrokeWithoutIncome", 0, 21.75, 600, 21.75},
                                           CoinsCase{"IncomeBelowASpawn", 0.01, 15, 600, 15},
                                           CoinsCase{"LateGame", 2.8e8, 5.7e11, 600, 5.7e11},
                                           CoinsCase{"ARecordWithANegativeRate", -3, 15, 600, 15}),
                         [](const auto& info) { return std::string(info.param.name); });
