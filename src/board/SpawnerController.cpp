/*
 * Finds the Animator among the children on Awake and searches again on request while the stored
 * reference is empty.
 */
#include "board/SpawnerController.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"

void SpawnerController::Awake()
{
    animator_ = gameObject().GetComponentInChildren<Animator>(true);
}

Animator* SpawnerController::animator()
{
    if (!animator_) animator_ = gameObject().GetComponentInChildren<Animator>(true);
    return animator_.get();
}
