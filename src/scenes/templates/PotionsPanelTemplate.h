#pragma once
#include "scenes/InterfaceLayer.h"

#include <vector>

class Button;
class GameObject;
class MultiplierControllerPanel;
class PotionButton;
class PotionsController;
struct PotionSO;

// The potions menu "PotionsPanel": a grid of one "PotionButton:<PotionType>" per catalogue kind with its
// bottle, name and count. The timer panels it starts boosts on are the main screen's boost read-outs.
class PotionsPanelTemplate {
public:
    static constexpr const char* kName = "PotionsPanel";
    static constexpr int kColumns = 2;

    static PotionsController& Build(GameObject* parent, Button* openButton, InterfaceLayer layer,
                                    const std::vector<MultiplierControllerPanel*>& timers);
    static PotionButton& BuildButton(GameObject& container);
};
