#pragma once
#include "scenes/InterfaceLayer.h"
#include "scenes/MainSceneSettings.h"

class Button;
class CurrencyOffersController;
class GameObject;

// The currency offers panel "CurrencyOffers": two offers, "_getGemsAdButton" and "_getCoinsAdButton",
// each with its amount ("_getGemsAdText", "_getCoinsAdText") over "watch an advert", and a cover with its
// wait while the offer's limits hold it back. Its opener,
// "CurrencyOffersButton", is the gem icon of the read-out with a small plus on its corner (BuildOpener).
class CurrencyOffersPanelTemplate {
public:
    static constexpr const char* kName = "CurrencyOffers";
    static constexpr const char* kOpenerName = "CurrencyOffersButton";

    static CurrencyOffersController& Build(GameObject* parent, Button* openButton,
                                           InterfaceLayer layer = InterfaceLayer::Menu,
                                           const MainSceneSettings& settings = {});
    // The opener in the player read-out, over the gem icon.
    static Button& BuildOpener(GameObject& userInfo);
};
