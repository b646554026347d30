/*
 * Mirrors the cell's occupancy into an animator flag: Start reads the cell once, and later changes
 * show only through Activate or Idle.
 */
#include "board/MobSpawnerController.h"

#include "board/CellController.h"
#include "board/SpawnerController.h"
#include "platform/Animator.h"

void MobSpawnerController::Start()
{
    Idle();
    if (cell && cell->Mob()) Activate();
}

void MobSpawnerController::Activate()
{
    SetFlag(true);
}

void MobSpawnerController::Idle()
{
    SetFlag(false);
}

void MobSpawnerController::SetFlag(bool value)
{
    if (!spawner) return;
    if (Animator* animator = spawner->animator()) animator->SetBool(isActivated_anim, value);
}
