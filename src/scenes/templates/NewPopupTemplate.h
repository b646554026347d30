#pragma once
#include "scenes/InterfaceLayer.h"

class GameObject;
class NewPopupCanvas;

// The new-mob pop-up "NewPopup": title, the picture of the new spawn kind, its family name, OK (which
// pays a gem and closes it) and the advert offer "getx3Button:NewPopup", shown only while adverts can
// pay it.
class NewPopupTemplate {
public:
    static constexpr const char* kName = "NewPopup";

    static NewPopupCanvas& Build(GameObject* parent, InterfaceLayer layer = InterfaceLayer::PopUp);
};
