/*
 * Runs one timed squash: Bounce starts the clock, Update advances it and asks the curve, and Apply
 * turns the answer into scale and shader input. Each frame scales from the resting size, so
 * nothing accumulates.
 */
#include "ui/BounceReceiver.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "ui/ReducedMotion.h"

void BounceReceiver::Awake()
{
    restScale_ = transform().localScale;
}

void BounceReceiver::Bounce(Vec3 position, Vec3 direction)
{
    if (!curve || ReducedMotion::On()) return;
    if (material) {
        material->SetVector("_TargetPosition", position);
        material->SetVector("_Direction", direction);
        material->SetFloat("_Radius", radius);
        material->SetFloat("_Amplitude", amplitude);
        material->SetFloat("_Bounce", 1);
    }
    // A bounce restarted midway keeps the earlier resting scale; reading the squashed one here
    // would make the deformation permanent.
    if (!animating_) restScale_ = transform().localScale;
    time_ = 0;
    animating_ = true;
    Apply(curve(0));
}

void BounceReceiver::Update()
{
    if (!animating_) return;
    time_ += Time::deltaTime();
    if (time_ > totalTime) {
        time_ = 0;
        animating_ = false;
        if (material) material->SetFloat("_Bounce", 0);
        transform().localScale = restScale_;
        return;
    }
    Apply(curve(totalTime > 0 ? time_ / totalTime : 1));
}

void BounceReceiver::Apply(float value)
{
    if (material) material->SetFloat("_Value", value);
    // With value 1 and amplitude 1 the squash is 0.15: height x 0.85, width x 1.075.
    const float squash = value * amplitude * kSquash;
    transform().localScale = {restScale_.x * (1 + squash / 2), restScale_.y * (1 - squash), restScale_.z};
}
