/*
 * Exercises the Currency wallet: withdrawals, affordability, the choice of the active currency and
 * arithmetic. A coin or price withdrawal that falls short opens the popup and leaves the wallet as
 * it was, while a gem withdrawal fails without popup or sound. The fixture sets up the warning
 * text and the popup first, so that a refusal has something to show and its text can be read back.
 */
#include "core/records/Currency.h"
#include "economy/EconomyFixture.h"
#include "platform/ui/Text.h"
#include "scenes/templates/NoCurrencyPopupTemplate.h"
#include "ui/NoCurrencyController.h"

#include <string>

class CurrencyTest : public EconomyTest {
protected:
    CurrencyTest()
    {
        MakeAudio();
        MakeLocalization("English", {{"no_currency_warning", "Not enough"}}, {});
        popup = &NoCurrencyPopupTemplate::Build(nullptr);
        g.Step();
    }

    // Writes _value directly, past SetValue and its call to the listener.
    static Currency Wallet(double coins, double gems)
    {
        Currency wallet;
        wallet.Coins._value = coins;
        wallet.Gems._value = gems;
        return wallet;
    }
    std::string PopupText() const { return popup->description->text; }

    NoCurrencyController* popup = nullptr;
};

TEST_F(CurrencyTest, CoinWithdrawalTakesUpToTheWholeWalletAndTellsTheListener)
{
    Currency wallet = Wallet(250, 3);
    int heard = 0;
    wallet.Coins.OnValueChange([&] { ++heard; });
    EXPECT_TRUE(wallet.WithdrawCoins(100));
    EXPECT_TRUE(wallet.WithdrawCoins(150)) << "exactly the held amount";
    EXPECT_DOUBLE_EQ(wallet.GetCoins(), 0);
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(popup->isEnabled);
}

TEST_F(CurrencyTest, ShortCoinWithdrawalShowsTheMissingAmountAndChangesNothing)
{
    Currency wallet = Wallet(400.5, 3);
    int heard = 0;
    wallet.Coins.OnValueChange([&] { ++heard; });
    EXPECT_FALSE(wallet.WithdrawCoins(1900.5));
    EXPECT_DOUBLE_EQ(wallet.GetCoins(), 400.5);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(popup->isEnabled);
    // 1900.5 - 400.5 = 1500 coins are missing, written in the short form as 1.50K.
    EXPECT_EQ(PopupText(), "Not enough 1.50K!");
}

TEST_F(CurrencyTest, PriceWithdrawalNeedsBothAmountsAndNamesTheWholeCoinPrice)
{
    Currency wallet = Wallet(500, 1);
    // The coins suffice, 500 against 100, but the gems do not, 1 against 2, so the whole price is
    // refused.
    EXPECT_FALSE(wallet.Withdraw(Wallet(100, 2)));
    EXPECT_EQ(wallet, Wallet(500, 1)) << "nothing is deducted";
    EXPECT_TRUE(popup->isEnabled);
    EXPECT_EQ(PopupText(), "Not enough 100!") << "the full coin price, not the shortfall";

    // Closed by hand, so the last check shows that the second withdrawal did not open it again.
    popup->Close();
    EXPECT_TRUE(wallet.Withdraw(Wallet(500, 1)));
    EXPECT_EQ(wallet, Wallet(0, 0));
    EXPECT_FALSE(popup->isEnabled);
}

TEST_F(CurrencyTest, GemWithdrawalFailsSilently)
{
    Currency wallet = Wallet(0, 5);
    EXPECT_FALSE(wallet.WithdrawGems(5.5));
    EXPECT_DOUBLE_EQ(wallet.GetGems(), 5);
    EXPECT_FALSE(popup->isEnabled);
    EXPECT_TRUE(g.audio().played.empty()) << "no failure sound either";
    EXPECT_TRUE(wallet.WithdrawGems(5));
    EXPECT_DOUBLE_EQ(wallet.GetGems(), 0);
}

TEST_F(CurrencyTest, TestsAndActiveCurrency)
{
    const Currency wallet = Wallet(10, 2);
    // The limit is inclusive: 10 held coins buy 10, but not 10.01.
    EXPECT_TRUE(wallet.CanBuyCoins(10));
    EXPECT_FALSE(wallet.CanBuyCoins(10.01));
    EXPECT_TRUE(wallet.CanBuyGems(2));
    EXPECT_FALSE(wallet.CanBuyGems(3));

    struct Case {
        double coins, gems;
        const char* name;
        double amount;
    };
    // Coins win as soon as there are any, even 0.5 against 7 gems. Without coins the gems are
    // named, also when they are 0 themselves.
    for (Case c : {Case{0, 7, "gems", 7}, Case{0.5, 7, "coins", 0.5}, Case{0, 0, "gems", 0}}) {
        std::string name;
        EXPECT_DOUBLE_EQ(Wallet(c.coins, c.gems).GetActiveCurrency(name), c.amount);
        EXPECT_EQ(name, c.name) << c.coins << " coins";
    }
}

TEST_F(CurrencyTest, ArithmeticMakesNewWalletsWithoutTheOldListeners)
{
    Currency a = Wallet(300, 1);
    const Currency b = Wallet(50.5, 4);
    int heard = 0;
    a.Coins.OnValueChange([&] { ++heard; });
    EXPECT_EQ(a + b, Wallet(350.5, 5));
    // Subtraction does not stop at zero: 1 - 4 gems gives -3.
    EXPECT_EQ(a - b, Wallet(249.5, -3));
    EXPECT_EQ(b * 3, Wallet(151.5, 12));
    Currency sum = a + b;
    EXPECT_FALSE(sum.Coins.HasListener());
    EXPECT_EQ(heard, 0) << "the operands are untouched";

    // Crediting a reward by assignment keeps the record's own listener (the read-out hears the next change).
    a = a + b;
    a.Coins.SetValue(1);
    EXPECT_EQ(heard, 1);
}
