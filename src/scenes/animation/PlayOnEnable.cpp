/*
 * Restarts the chosen clip on each enable, provided an animator is set.
 */
#include "scenes/animation/PlayOnEnable.h"

#include "platform/Animator.h"

void PlayOnEnable::OnEnable()
{
    if (animator) animator->Play(clip);
}
