/*
 * Connects the menu's potion buttons to the panels that run their effects. A click passes the
 * potion kind to ApplyPotion, which spends a potion only after the effect has started.
 */
#include "rooms/crafting/PotionsController.h"

#include "core/RuntimeDB.h"
#include "economy/MultiplierControllerPanel.h"
#include "rooms/crafting/DisplayPotionsController.h"
#include "rooms/crafting/PotionButton.h"
#include "rooms/crafting/PotionSO.h"

// Subscribes to the buttons that exist at this moment; ones added later are not heard.
void PotionsController::Start()
{
    if (!displayPotionsController) return;
    for (const auto& button : displayPotionsController->potionButtons)
        if (button)
            clicks_.push_back(button->OnPotionClick.Subscribe([this](const PotionSO& kind) { ApplyPotion(kind); }));
}

bool PotionsController::ApplyPotion(const PotionSO& kind)
{
    for (const auto& panel : MultiplierControllerPanels) {
        // The first panel of the kind decides; if it refuses, no other is tried.
        if (!panel || panel->boostType != kind.PotionType) continue;
        // A potion whose effect cannot run (no dungeon to halve a boss in) stays in the inventory.
        if (!panel->ActivateBoost(kind.PotionType)) return false;
        if (RuntimeDB::localUser) RuntimeDB::localUser->inventory.RemovePotionByType(kind.PotionType);
        return true;
    }
    return false;
}
