#pragma once

class CoinGainDisplay;
class GameObject;
class IncomeInfo;

// "IncomeInfo", stretched over its parent: the coins held beside a coin, the coins per second under
// them, and "CoinGains", a few "+N" indicators just below that rise towards the coins on every gain.
class IncomeInfoTemplate {
public:
    static constexpr const char* kName = "IncomeInfo";
    static constexpr const char* kGainsName = "CoinGains";
    static constexpr int kIndicators = 3; // a payout a second, each rising for a second

    static IncomeInfo& Build(GameObject& parent);
};
