#pragma once
#include "scenes/InterfaceLayer.h"

class GameObject;
class NewPopupCanvas;

// The new-mob pop-up "NewPopupCanvas": title, the picture of the new spawn kind, its family name, OK
// ("okButton:NewPopupCanvas", which pays a gem and closes it) and the advert offer
// "getx3Button:NewPopupCanvas", shown only while adverts can pay it.
class NewPopupTemplate {
public:
    static constexpr const char* kName = "NewPopupCanvas";

    static NewPopupCanvas& Build(GameObject* parent, InterfaceLayer layer = InterfaceLayer::PopUp);
};
