#pragma once
#include "core/Enums.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "ui/CanvasController.h"

#include <vector>

class DisplayPotionsController;
class MultiplierControllerPanel;
struct PotionSO;

// The potions menu: a press on a potion starts its effect on the timer panel of its kind and uses one
// potion, only when that effect could run.
class PotionsController : public CanvasController {
public:
    Ref<DisplayPotionsController> displayPotionsController;
    std::vector<Ref<MultiplierControllerPanel>> MultiplierControllerPanels;

    // True when a panel ran the kind's effect and one potion was used.
    bool ApplyPotion(const PotionSO& kind);

protected:
    void Start() override;

private:
    std::vector<Subscription> clicks_;
};
