/*
 * Runs an endless task that moves the object in a straight line between two points and swaps the
 * ends after each leg.
 */
#include "scenes/DemoShuttle.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

void DemoShuttle::Start()
{
    StartTask(Shuttle());
}

Task DemoShuttle::Shuttle()
{
    for (bool outward = true;; outward = !outward) {
        Vec3 a = outward ? from : to;
        Vec3 b = outward ? to : from;
        // A leg stops once `t` reaches `legSeconds`; the next leg's first step, at t = 0, then
        // puts the object exactly on the end point.
        for (float t = 0; t < legSeconds; t += Time::deltaTime()) {
            transform().localPosition = Vec3::Lerp(a, b, t / legSeconds);
            co_await NextFrame();
        }
    }
}
