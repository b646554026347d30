/*
 * Forwards each instant potion to its handler and passes back whether it ran.
 */
#include "economy/InstantPotionEffects.h"

#include "board/GameManager.h"

bool InstantPotionEffects::DivideBossHealth()
{
    return damageBoss.Invoke();
}

bool InstantPotionEffects::FastForwardTime()
{
    if (!GameManager::Instance) return false;
    GameManager::Instance->FastForwardTime();
    return true;
}
