/*
 * Sets the animator's speed once, at creation; an object without an animator is left alone.
 */
#include "ui/AsyncAnimationHelper.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

void AsyncAnimationHelper::Awake()
{
    if (auto* animator = GetComponent<Animator>()) animator->speed = Random::Range(kMinSpeed, kMaxSpeed);
}
