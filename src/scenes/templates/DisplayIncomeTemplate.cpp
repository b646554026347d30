/*
 * Builds one income indicator with its icon, its text and the clip that lifts and fades it. The
 * object stays inactive until the component has its icon and text and the animator has its clip.
 * Each sample sets the opacity and the displacement from the time alone, so nothing carries over
 * from an earlier run.
 */
#include "scenes/templates/DisplayIncomeTemplate.h"

#include "economy/DisplayIncome.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/templates/UiElements.h"
#include "ui/ReducedMotion.h"

#include <algorithm>

DisplayIncome& DisplayIncomeTemplate::Build(GameObject& parent, const std::string& name, Vec2 size)
{
    GameObject& root = UiElements::Box(name, parent, {0.5f, 0.5f}, size);
    root.SetActive(false);
    auto& group = root.AddComponent<CanvasGroup>();
    // The indicator lies over other controls, so it must let presses through.
    group.blocksRaycasts = false;
    group.interactable = false;
    auto& animator = root.AddComponent<Animator>();
    auto& indicator = root.AddComponent<DisplayIncome>();

    Image& icon =
        UiElements::AddImage(UiElements::Box("resourceImage", root, {0, 0.5f}, {size.y, size.y}, {size.y / 2, 0}), "");
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    // Takes the width left by the square icon: for 120 by 32 it is 88 wide, centred at 76, with
    // font size 24.
    Text& text = UiElements::AddLabel(
        UiElements::Box("incomeText", root, {0, 0.5f}, {size.x - size.y, size.y}, {size.y + (size.x - size.y) / 2, 0}),
        "", static_cast<int>(size.y * 0.75f));
    text.alignment = TextAnchor::MiddleLeft;
    text.bold = true;
    text.outline = true;
    indicator.resourceImage = &icon;
    indicator.incomeText = &text;

    AnimationClip rise;
    rise.name = DisplayIncome::kEnableTrigger;
    rise.length = indicator.showSeconds;
    Ref<CanvasGroup> fade(&group);
    Ref<RectTransform> rect(root.GetComponent<RectTransform>());
    // Copied into the clip, so changing showSeconds afterwards does not alter the rise.
    const float seconds = indicator.showSeconds;
    rise.sample = [fade, rect, seconds](GameObject&, float t) {
        // A length of zero counts as finished at once and avoids the division. At three quarters
        // of the time the opacity is 0.5 and the lift 30 of 40.
        const float share = seconds > 0 ? std::min(t / seconds, 1.0f) : 1.0f;
        // Full strength for the first half, then fading while it keeps rising.
        if (fade) fade->alpha = share < 0.5f ? 1.0f : 2.0f * (1.0f - share);
        // Negative is upwards. Reduced motion is read on each sample, so switching it takes effect
        // in mid-rise; the fade stays.
        if (rect) rect->displacement = {0, ReducedMotion::On() ? 0.0f : -kRise * share};
    };
    animator.AddClip(std::move(rise));

    root.SetActive(true);
    return indicator;
}
