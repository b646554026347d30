#pragma once
#include "platform/Ref.h"
#include "ui/CanvasController.h"

class Text;

// The currency offers panel: free coins or gems for a rewarded advert. The amounts are fixed when the
// panel opens, from the balances at that moment.
class CurrencyOffersController : public CanvasController {
public:
    Ref<Button> _getCoinsAdButton;
    Ref<Button> _getGemsAdButton;
    Ref<Text> _getCoinsAdText;
    Ref<Text> _getGemsAdText;
    double coins = 0;
    double gems = 0;

    // Gems offered for a gem balance: 1 below 5, 2 below 10, 3 below 30, 4 below 50, 5 from 50 on.
    static double GemsOffer(double gemBalance);
    // Coins offered: the balance times a whole number drawn from 7 to 11.
    static double CoinsOffer(double coinBalance);

    void Open() override;
    void SetValues();
    void GeCoinsAd();
    void GetGemsAd();

protected:
    void Start() override;
};
