#pragma once
#include "scenes/InterfaceLayer.h"

class GameObject;
class NewCellPopup;

// "NewCellPopup": a banner at the top of the screen that names a newly unlocked achievement with its
// picture, and goes away by itself.
class NewCellPopupTemplate {
public:
    static constexpr const char* kName = "NewCellPopup";

    static NewCellPopup& Build(GameObject* parent, InterfaceLayer layer = InterfaceLayer::Banner);
};
