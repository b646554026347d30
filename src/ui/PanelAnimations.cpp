/*
 * Builds a panel's two clips from two kinds of callback: a sampler that sets the group's alpha
 * from the clip time, and an event that switches the canvas. The callbacks hold Refs and test them
 * on each run, because the clips can outlive the canvas or the group.
 */
#include "ui/PanelAnimations.h"

#include "platform/Animator.h"
#include "platform/Ref.h"
#include "platform/ui/Canvas.h"
#include "ui/CanvasController.h"

namespace {
std::function<void(GameObject&, float)> FadeSampler(CanvasGroup* fade, float seconds, bool in)
{
    // Without a group the clip has no sampler, just its canvas event.
    if (!fade) return {};
    Ref<CanvasGroup> group(fade);
    return [group, seconds, in](GameObject&, float t) {
        if (!group) return;
        // A clip of no length counts as finished, which avoids dividing by zero. At 0.05 s of 0.2
        // s the share is 0.25: alpha 0.25 fading in, 0.75 fading out.
        float share = seconds > 0 ? t / seconds : 1.0f;
        share = share < 0 ? 0 : (share > 1 ? 1 : share);
        group->alpha = in ? share : 1.0f - share;
    };
}

std::function<void()> SwitchCanvas(Canvas& canvas, bool on)
{
    Ref<Canvas> target(&canvas);
    return [target, on] {
        if (target) target->SetEnabled(on);
    };
}
} // namespace

void PanelAnimations::AddShowHide(Animator& animator, Canvas& canvas, CanvasGroup* fade, float seconds)
{
    AnimationClip show;
    show.name = CanvasController::kShowTrigger;
    show.length = seconds;
    show.events.push_back({0, "CanvasOn", SwitchCanvas(canvas, true)});
    show.sample = FadeSampler(fade, seconds, true);
    animator.AddClip(std::move(show));

    AnimationClip hide;
    hide.name = CanvasController::kHideTrigger;
    hide.length = seconds;
    // Placed at the end, since an earlier switch would cut the fade-out short.
    hide.events.push_back({seconds, "CanvasOff", SwitchCanvas(canvas, false)});
    hide.sample = FadeSampler(fade, seconds, false);
    animator.AddClip(std::move(hide));
}
