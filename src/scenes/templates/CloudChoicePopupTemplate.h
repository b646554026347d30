#pragma once

#include "scenes/InterfaceLayer.h"

class CloudChoicePopup;
class GameObject;

// The pop-up "CloudChoicePopup": a title and, side by side, this device's copy and the cloud copy, each
// described above its own button ("keepThisDeviceButton:CloudChoicePopup", "takeCloudButton:...").
// No backdrop or close button: the player has to choose.
class CloudChoicePopupTemplate {
public:
    static constexpr const char* kName = "CloudChoicePopup";
    // Drawn after the missing-funds pop-up on the same layer, so above every other pop-up.
    static CloudChoicePopup& Build(GameObject* parent, InterfaceLayer layer = InterfaceLayer::Alert);
};
