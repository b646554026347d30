/*
 * Switches the bottle's object on before setting its trigger; Disable switches it off again.
 */
#include "rooms/crafting/PotionController.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"

void PotionController::OnCrafted()
{
    gameObject().SetActive(true);
    if (animator) animator->SetTrigger(kCraftedTrigger);
}

void PotionController::Disable()
{
    gameObject().SetActive(false);
}
