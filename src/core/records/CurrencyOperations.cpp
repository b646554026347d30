/*
 * Spends from, compares and combines coin-and-gem wallets. Withdrawals check the balance first and
 * then write through SetValue, so each successful one calls the listener of the balance it lowers.
 * The operators build a separate wallet and leave both operands alone.
 */
#include "core/records/Currency.h"

namespace {
void ShowMissingCoins(double amount)
{
    Currency::onCoinsShort.Raise(amount);
}
} // namespace

bool Currency::WithdrawCoins(double amount)
{
    if (amount <= Coins.Value()) {
        Coins.SetValue(Coins.Value() - amount);
        return true;
    }
    // With 300 coins held, a withdrawal of 450 raises 150 and leaves the balance at 300.
    ShowMissingCoins(amount - Coins.Value());
    return false;
}

bool Currency::WithdrawGems(double amount)
{
    if (amount > Gems.Value()) return false;
    Gems.SetValue(Gems.Value() - amount);
    return true;
}

bool Currency::Withdraw(const Currency& price)
{
    // Both balances are checked before either is lowered, so a refused price takes nothing.
    if (Coins.Value() >= price.Coins.Value() && Gems.Value() >= price.Gems.Value()) {
        // The Coins listener runs here, while the gems are still unpaid.
        Coins.SetValue(Coins.Value() - price.Coins.Value());
        Gems.SetValue(Gems.Value() - price.Gems.Value());
        return true;
    }
    // The whole coin price, not the shortfall: the pop-up names what the item costs.
    ShowMissingCoins(price.Coins.Value());
    return false;
}

bool Currency::CanBuyCoins(double amount) const
{
    return amount <= Coins.Value();
}

bool Currency::CanBuyGems(double amount) const
{
    return amount <= Gems.Value();
}

double Currency::GetCoins() const
{
    return Coins.Value();
}

double Currency::GetGems() const
{
    return Gems.Value();
}

double Currency::GetActiveCurrency(std::string& name) const
{
    if (Coins.Value() > 0) {
        name = "coins";
        return Coins.Value();
    }
    name = "gems";
    return Gems.Value();
}

Currency operator+(const Currency& a, const Currency& b)
{
    // Starts with a new wallet's 300 coins and 1 gem, so both fields must be overwritten.
    Currency sum;
    sum.Coins.SetValue(a.Coins.Value() + b.Coins.Value());
    sum.Gems.SetValue(a.Gems.Value() + b.Gems.Value());
    return sum;
}

Currency operator-(const Currency& a, const Currency& b)
{
    Currency difference;
    // Not held at zero: 100 coins minus 300 gives -200.
    difference.Coins.SetValue(a.Coins.Value() - b.Coins.Value());
    difference.Gems.SetValue(a.Gems.Value() - b.Gems.Value());
    return difference;
}

Currency operator*(const Currency& a, int k)
{
    Currency product;
    product.Coins.SetValue(a.Coins.Value() * k);
    product.Gems.SetValue(a.Gems.Value() * k);
    return product;
}
