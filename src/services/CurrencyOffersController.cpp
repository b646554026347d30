/*
 * Pays coins or gems for watching a rewarded advert. Opening the panel works out both amounts from
 * the balances of that moment and shows them. A press on either button hands the amount held then
 * to ShowOffer, whose callback adds it to the record's balance and saves. With no record loaded
 * the amounts keep their former values.
 */
#include "services/CurrencyOffersController.h"

#include "core/GameLogger.h"
#include "core/LargeNumber.h"
#include "core/RuntimeDB.h"
#include "platform/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/AdsController.h"

double CurrencyOffersController::GemsOffer(double gemBalance)
{
    if (gemBalance < 5) return 1;
    if (gemBalance < 10) return 2;
    if (gemBalance < 30) return 3;
    if (gemBalance < 50) return 4;
    return 5;
}

double CurrencyOffersController::CoinsOffer(double coinBalance)
{
    // The upper bound is left out, so a balance of 100 offers 700 to 1100 in steps of 100, and an
    // empty balance offers 0.
    return coinBalance * Random::Range(7, 12);
}

void CurrencyOffersController::Start()
{
    Ref<CurrencyOffersController> self(this);
    if (_getCoinsAdButton)
        _getCoinsAdButton->onClick.AddListener([self] {
            if (self) self->GeCoinsAd();
        });
    if (_getGemsAdButton)
        _getGemsAdButton->onClick.AddListener([self] {
            if (self) self->GetGemsAd();
        });
}

void CurrencyOffersController::Open()
{
    // Set before the base class opens the panel, so it never appears with the amounts of an
    // earlier opening.
    SetValues();
    CanvasController::Open();
}

void CurrencyOffersController::SetValues()
{
    if (!RuntimeDB::localUser) return;
    const Currency& wallet = RuntimeDB::localUser->currency;
    gems = GemsOffer(wallet.Gems.Value());
    coins = CoinsOffer(wallet.Coins.Value());
    if (_getCoinsAdText) _getCoinsAdText->text = LargeNumber::ToString(coins);
    if (_getGemsAdText) _getGemsAdText->text = LargeNumber::ToString(gems);
}

namespace {
// Each offer pays what it showed when the advert was asked for, even if the panel reopens meanwhile.
void ShowOffer(double amount, SmartValue<double> Currency::*balance)
{
    if (!AdsController::Instance) {
        GameLogger::LogWarning("Currency offer: no advertising service");
        return;
    }
    AdsController::Instance->ShowRewardedAd([amount, balance] {
        if (!RuntimeDB::localUser) return;
        // The member pointer is applied only now, so the reward goes to the record in use when the
        // advert ends.
        SmartValue<double>& value = RuntimeDB::localUser->currency.*balance;
        value.SetValue(value.Value() + amount);
        RuntimeDB::SaveUser();
    });
}
} // namespace

void CurrencyOffersController::GeCoinsAd()
{
    ShowOffer(coins, &Currency::Coins);
}

void CurrencyOffersController::GetGemsAd()
{
    ShowOffer(gems, &Currency::Gems);
}
