/*
 * Works out a free coin amount and a free gem amount from the player's wallet and income, and pays
 * them for finished adverts. Open sets both amounts before the panel shows. A press hands one
 * amount, its limit and a pointer to the matching balance to ShowOffer, which pays from the
 * advert's callback. RefreshWaits redraws both buttons from the limits: at start, on opening,
 * after a payment and on a half-second timer.
 */
#include "economy/CurrencyOffersController.h"

#include "board/GameManager.h"
#include "core/GameLogger.h"
#include "core/LargeNumber.h"
#include "core/RuntimeDB.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/AdsController.h"
#include "ui/LocalizationService.h"

#include <algorithm>

namespace {
constexpr float kRefreshSeconds = 0.5f;
constexpr const char* kTomorrowKey = "advert_tomorrow";
} // namespace

// The tests run upwards and the first match wins, so each one relies on those above it having
// failed: a balance of 10 fails the first two and gives 3.
double CurrencyOffersController::GemsOffer(double gemBalance)
{
    if (gemBalance < 5) return 1;
    if (gemBalance < 10) return 2;
    if (gemBalance < 30) return 3;
    if (gemBalance < 50) return 4;
    return 5;
}

// Negative inputs count as zero, so the result is never below zero. With 2 coins a second over 600
// seconds and a spawn price of 500 the offer is 1200; with no income it is 500.
double CurrencyOffersController::CoinsOffer(double coinsPerSecond, double spawnPrice, double incomeSeconds)
{
    return std::max(std::max(spawnPrice, 0.0), std::max(coinsPerSecond, 0.0) * std::max(incomeSeconds, 0.0));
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
    RefreshWaits();
}

void CurrencyOffersController::Update()
{
    refreshTimer_ += Time::deltaTime();
    if (refreshTimer_ < kRefreshSeconds) return;
    // The overshoot is dropped, so two refreshes are at least kRefreshSeconds apart.
    refreshTimer_ = 0;
    RefreshWaits();
}

void CurrencyOffersController::Open()
{
    SetValues();
    RefreshWaits();
    CanvasController::Open();
}

void CurrencyOffersController::SetValues()
{
    // Without a user the amounts from the last call stay, or 0 if there was none.
    if (!RuntimeDB::localUser) return;
    const Currency& wallet = RuntimeDB::localUser->currency;
    gems = GemsOffer(wallet.Gems.Value());
    coins = CoinsOffer(RuntimeDB::localUser->userProgress.Income.coinsPerSecond, GameManager::GetMobPrice(),
                       coinsIncomeSeconds);
    if (_getCoinsAdText) _getCoinsAdText->text = LargeNumber::ToString(coins);
    if (_getGemsAdText) _getGemsAdText->text = LargeNumber::ToString(gems);
}

namespace {
void RefreshWait(const RewardedAdvertLimit& limit, const Ref<Button>& button, const Ref<Text>& wait)
{
    // One status drives the button, the text and its visibility, so the three cannot disagree.
    const RewardedAdvertLimit::Status status = limit.CheckNow();
    if (button) button->interactable = status.ready;
    if (!wait) return;
    wait->text = RewardedAdvertLimit::WaitText(status, LocalizationService::GetTranslate(kTomorrowKey));
    wait->gameObject().SetActive(!status.ready);
}

// Each offer pays what it showed when the advert was asked for, even if the panel reopens meanwhile;
// its limits are checked when it is asked for and again when it pays.
void ShowOffer(double amount, SmartValue<double> Currency::*balance, const RewardedAdvertLimit& limit,
               Ref<CurrencyOffersController> panel)
{
    if (!limit.CheckNow().ready) return;
    if (!AdsController::Instance) {
        GameLogger::LogWarning("Currency offer: no advertising service");
        return;
    }
    // Everything is captured by value, so the payment does not depend on the panel still existing;
    // only the final redraw needs it.
    AdsController::Instance->ShowRewardedAd([amount, balance, limit, panel] {
        if (!RuntimeDB::localUser || !limit.CheckNow().ready) return;
        // The advert is counted before the redraw below, so the button shows the new wait, and
        // saving follows the balance change so that the new balance is stored.
        limit.CountNow();
        SmartValue<double>& value = RuntimeDB::localUser->currency.*balance;
        value.SetValue(value.Value() + amount);
        RuntimeDB::SaveUser();
        if (panel) panel->RefreshWaits();
    });
}
} // namespace

void CurrencyOffersController::RefreshWaits()
{
    RefreshWait(coinsAdvert, _getCoinsAdButton, _getCoinsWaitText);
    RefreshWait(gemsAdvert, _getGemsAdButton, _getGemsWaitText);
}

void CurrencyOffersController::GeCoinsAd()
{
    ShowOffer(coins, &Currency::Coins, coinsAdvert, Ref<CurrencyOffersController>(this));
}

void CurrencyOffersController::GetGemsAd()
{
    ShowOffer(gems, &Currency::Gems, gemsAdvert, Ref<CurrencyOffersController>(this));
}
