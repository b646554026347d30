#pragma once
#include "core/records/Currency.h"

#include <string>
#include <utility>

// What claiming a task pays.
class Reward {
public:
    const std::string& Icon() const { return icon; }
    void SetIcon(std::string value) { icon = std::move(value); }
    ::Currency& Currency() { return currency; }
    const ::Currency& Currency() const { return currency; }
    bool IsClaimed() const { return isClaimed; }
    void SetIsClaimed(bool value) { isClaimed = value; }

    // Adds the reward's coins and gems to the player's wallet in place (core/records/TaskOperations.cpp).
    void GetReward() const;

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("icon", self.icon);
        v("currency", self.currency);
        v("isClaimed", self.isClaimed);
    }
    bool operator==(const Reward&) const = default;

private:
    std::string icon;
    ::Currency currency;
    bool isClaimed = false;
};
