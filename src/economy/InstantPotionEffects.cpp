#include "economy/InstantPotionEffects.h"

#include "board/GameManager.h"

bool InstantPotionEffects::DivideBossHealth()
{
    if (!damageBossInstant) return false;
    damageBossInstant();
    return true;
}

bool InstantPotionEffects::FastForwardTime()
{
    if (!GameManager::Instance) return false;
    GameManager::Instance->FastForwardTime();
    return true;
}
