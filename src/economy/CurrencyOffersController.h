#pragma once
#include "economy/RewardedAdvertLimit.h"
#include "platform/Ref.h"
#include "ui/CanvasController.h"

class Text;

// The currency offers panel: free coins or gems for a rewarded advert. The amounts are fixed when the
// panel opens. Each offer has a cooldown and a daily cap; its button shows the wait meanwhile.
class CurrencyOffersController : public CanvasController {
public:
    Ref<Button> _getCoinsAdButton;
    Ref<Button> _getGemsAdButton;
    Ref<Text> _getCoinsAdText;
    Ref<Text> _getGemsAdText;
    Ref<Text> _getCoinsWaitText;
    Ref<Text> _getGemsWaitText;
    double coins = 0;
    double gems = 0;
    RewardedAdvertLimit coinsAdvert{"Coins", {300, 6}};
    RewardedAdvertLimit gemsAdvert{"Gems", {600, 3}};
    // The coin offer pays this many seconds of income.
    double coinsIncomeSeconds = 600;

    // Gems offered for a gem balance: 1 below 5, 2 below 10, 3 below 30, 4 below 50, 5 from 50 on.
    static double GemsOffer(double gemBalance);
    // Coins offered: a stretch of income, never less than one spawn, so a broke player can start again.
    static double CoinsOffer(double coinsPerSecond, double spawnPrice, double incomeSeconds);

    void Open() override;
    void SetValues();
    void GeCoinsAd();
    void GetGemsAd();
    // The buttons' waits, from the limits now.
    void RefreshWaits();

protected:
    void Start() override;
    void Update() override;

private:
    float refreshTimer_ = 0;
};
