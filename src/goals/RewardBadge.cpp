/*
 * Shows or hides the badge each frame to match Waiting().
 */
#include "goals/RewardBadge.h"

#include "platform/GameObject.h"

void RewardBadge::Update()
{
    if (!badge) return;
    const bool waiting = Waiting();
    if (badge->activeSelf() != waiting) badge->SetActive(waiting);
}
