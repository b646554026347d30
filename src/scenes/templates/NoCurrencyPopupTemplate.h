#pragma once
#include "scenes/InterfaceLayer.h"

class GameObject;
class NoCurrencyController;

// The not-enough-funds pop-up "NoCurrencyPopup": title, the icon of the missing currency (or the four
// layers of a potion), the shortfall text and an OK button that closes it. Resource icons default to the art's resource
// icons; the scene sets `potionPicture` from the potion catalogue once it is published.
class NoCurrencyPopupTemplate {
public:
    static constexpr const char* kName = "NoCurrencyPopup";

    static NoCurrencyController& Build(GameObject* parent, InterfaceLayer layer = InterfaceLayer::Alert);
};
