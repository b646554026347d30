/*
 * Both clips share one sampling function that sets the strip's local height from the clip time,
 * with the start and end drops swapped between show and hide.
 */
#include "scenes/animation/StripClips.h"

#include "board/TransitionStrip.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "scenes/animation/Easing.h"

float StripClips::Drop(float t, float fromDrop, float toDrop)
{
    return fromDrop + (toDrop - fromDrop) * Easing::Smooth(t / kSlideSeconds);
}

namespace {
AnimationClip Slide(const char* name, float fromDrop, float toDrop, float shownY)
{
    AnimationClip clip;
    clip.name = name;
    clip.length = StripClips::kSlideSeconds;
    // Each sample is worked out from t alone: with shownY 2, show goes from -10 at t = 0 through
    // -4 at 0.15 to 2.
    clip.sample = [=](GameObject& strip, float t) {
        strip.transform.localPosition.y = shownY - StripClips::Drop(t, fromDrop, toDrop);
    };
    return clip;
}
} // namespace

void StripClips::AddTo(Animator& animator, float shownY)
{
    animator.AddClip(Slide(TransitionStrip::kShowTrigger, kHiddenDrop, 0, shownY));
    animator.AddClip(Slide(TransitionStrip::kHideTrigger, 0, kHiddenDrop, shownY));
}
