#pragma once
#include "core/SmartValue.h"
#include "platform/Event.h"
#include "platform/ScopedStatic.h"

#include <string>

// The coin-and-gem wallet; also used as a price or a reward. A new wallet holds 300 coins and 1 gem.
struct Currency {
    SmartValue<double> Coins{300};
    SmartValue<double> Gems{1};

    // A failed coin withdrawal raises this with the coins missing (the not-enough-funds pop-up listens); a
    // failed gem withdrawal is silent.
    static inline SceneScoped<Event<double>> onCoinsShort;

    // Operations live in core/records/CurrencyOperations.cpp.
    bool WithdrawCoins(double amount);
    bool WithdrawGems(double amount);
    bool Withdraw(const Currency& price);
    bool CanBuyCoins(double amount) const;
    bool CanBuyGems(double amount) const;
    double GetCoins() const;
    double GetGems() const;
    // Coins (name "coins") while any are held, else gems (name "gems").
    double GetActiveCurrency(std::string& name) const;

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("Coins", self.Coins);
        v("Gems", self.Gems);
    }
    bool operator==(const Currency&) const = default;
};

// Field by field; each makes a new wallet.
Currency operator+(const Currency& a, const Currency& b);
Currency operator-(const Currency& a, const Currency& b);
Currency operator*(const Currency& a, int k);
