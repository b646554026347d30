/*
 * Checks how many gems and coins are offered for a given balance, the gems by a table and the
 * coins by repeated random draws.
 */
#include "platform/Random.h"
#include "services/CurrencyOffersController.h"

#include <gtest/gtest.h>

#include <ostream>

#include <set>

struct GemsCase {
    double balance;
    double offered;
};

void PrintTo(const GemsCase& c, std::ostream* out)
{
    *out << "held" << c.balance << "_offers" << c.offered;
}

class GemsOfferTest : public ::testing::TestWithParam<GemsCase> {};

TEST_P(GemsOfferTest, GemsOfferedByTheGemBalance)
{
    EXPECT_EQ(CurrencyOffersController::GemsOffer(GetParam().balance), GetParam().offered) << GetParam().balance;
}

// The values sit on both sides of the steps at 5, 10, 30 and 50; 4.99 still offers 1, so the
// balance is not rounded up.
INSTANTIATE_TEST_SUITE_P(Balances, GemsOfferTest,
                         ::testing::Values(GemsCase{0, 1}, GemsCase{4, 1}, GemsCase{4.99, 1}, GemsCase{5, 2},
                                           GemsCase{9, 2}, GemsCase{10, 3}, GemsCase{29, 3}, GemsCase{30, 4},
                                           GemsCase{49, 4}, GemsCase{50, 5}, GemsCase{1e9, 5}));

TEST(CoinsOffer, SevenToElevenTimesTheBalanceAndNothingForNone)
{
    // The fixed seed makes the 500 draws repeatable; together they must hit all five factors and
    // nothing else.
    Random::Seed(7);
    std::set<double> factors;
    for (int i = 0; i < 500; ++i) factors.insert(CurrencyOffersController::CoinsOffer(1000) / 1000);
    EXPECT_EQ(factors, (std::set<double>{7, 8, 9, 10, 11}));
    EXPECT_EQ(CurrencyOffersController::CoinsOffer(0), 0);
}
