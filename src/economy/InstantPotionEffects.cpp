/*
 * Forwards each effect to its scene singleton and returns false, with nothing done, while that
 * instance does not exist.
 */
#include "economy/InstantPotionEffects.h"

#include "board/GameManager.h"
#include "rooms/dungeon/DungeonRoomController.h"

bool InstantPotionEffects::DivideBossHealth()
{
    if (!DungeonRoomController::Instance) return false;
    DungeonRoomController::Instance->DamageBossInstant();
    return true;
}

bool InstantPotionEffects::FastForwardTime()
{
    if (!GameManager::Instance) return false;
    GameManager::Instance->FastForwardTime();
    return true;
}
