/*
 * Builds the potion menu on Awake by calling potionButton_pf for each catalogue entry; without a
 * catalogue, container or maker the list stays empty.
 */
#include "rooms/crafting/DisplayPotionsController.h"

#include "rooms/crafting/PotionButton.h"
#include "rooms/crafting/PotionsDatabase.h"

void DisplayPotionsController::Awake()
{
    const auto& catalogue = PotionsDatabase::Instance();
    if (!catalogue || !ButtonsContainer || !potionButton_pf) return;
    for (const PotionSO& kind : catalogue->PotionSO) {
        PotionButton& button = potionButton_pf(*ButtonsContainer);
        button.Initialize(kind);
        potionButtons.emplace_back(&button);
    }
}
