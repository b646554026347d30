#pragma once
#include "scenes/InterfaceLayer.h"

class Button;
class CurrencyOffersController;
class GameObject;

// The currency offers panel "CurrencyOffers": two offers, "_getGemsAdButton" and "_getCoinsAdButton",
// each with its amount ("_getGemsAdText", "_getCoinsAdText") over "watch an advert". Its opener,
// "CurrencyOffersButton", is a small plus button beside the gem read-out (BuildOpener).
class CurrencyOffersPanelTemplate {
public:
    static constexpr const char* kName = "CurrencyOffers";
    static constexpr const char* kOpenerName = "CurrencyOffersButton";

    static CurrencyOffersController& Build(GameObject* parent, Button* openButton,
                                           InterfaceLayer layer = InterfaceLayer::Menu);
    // The opener in the player read-out, right of the gem count.
    static Button& BuildOpener(GameObject& userInfo);
};
