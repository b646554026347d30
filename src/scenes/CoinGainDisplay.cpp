/*
 * Compares the coins with those of the previous frame and passes a rise to an indicator.
 */
#include "scenes/CoinGainDisplay.h"

#include "core/RuntimeDB.h"
#include "economy/DisplayIncome.h"

void CoinGainDisplay::Start()
{
    for (const auto& indicator : indicators)
        if (indicator) indicator->Init(sprite);
    // Without this the first Update would show the whole balance as a gain.
    lastCoins_ = Coins();
}

void CoinGainDisplay::Update()
{
    // Read through the record each frame: a reward may replace the whole wallet.
    const double coins = Coins();
    const double gain = coins - lastCoins_;
    // Stored ahead of the early return so that spending lowers the baseline: 100, 60, 80 shows
    // +20.
    lastCoins_ = coins;
    if (!(gain > 0)) return;
    for (const auto& indicator : indicators)
        if (indicator && indicator->isFree) {
            indicator->Enable(gain, false);
            return;
        }
}

double CoinGainDisplay::Coins() const
{
    return RuntimeDB::localUser ? RuntimeDB::localUser->currency.Coins.Value() : 0;
}
