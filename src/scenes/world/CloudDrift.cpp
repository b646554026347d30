/*
 * Advances local x each frame and wraps it with the overshoot carried over: with the default
 * limits, 7.1 becomes -6.9.
 */
#include "scenes/world/CloudDrift.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

void CloudDrift::Update()
{
    float& x = transform().localPosition.x;
    x += speed * Time::deltaTime();
    if (x > maxX) x = minX + (x - maxX);
}
