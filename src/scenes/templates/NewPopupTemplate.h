#pragma once
#include "scenes/InterfaceLayer.h"

class GameObject;
class NewPopupCanvas;

// "NewPopupCanvas": the dungeon gave the player a new mob kind. Its picture, the family's name and an OK
// button ("okButton:NewPopupCanvas") that pays one gem; the advert's offer waits for the adverts.
class NewPopupTemplate {
public:
    static constexpr const char* kName = "NewPopupCanvas";

    static NewPopupCanvas& Build(GameObject* parent, InterfaceLayer layer = InterfaceLayer::PopUp);
};
