/*
 * Runs one pooled income indicator through its cycle: Enable marks it taken, fires the animation
 * and starts a timed task, which calls Disable to clear it and mark it free again.
 */
#include "economy/DisplayIncome.h"

#include "core/LargeNumber.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "ui/AudioController.h"

void DisplayIncome::Awake()
{
    animator_ = GetComponent<Animator>();
    canvasGroup_ = GetComponent<CanvasGroup>();
    isFree = true;
    if (canvasGroup_) canvasGroup_->alpha = 0;
}

void DisplayIncome::Init(const std::string& sprite)
{
    if (resourceImage) resourceImage->sprite = sprite;
}

void DisplayIncome::Enable(double count, bool playSound)
{
    if (playSound)
        AudioController::PlayOneShotByTypeUI(SoundType::collectResource, kSoundVolume, HapticType::Selection);
    isFree = false;
    if (animator_) animator_->SetTrigger(kEnableTrigger);
    if (incomeText) incomeText->text = "+" + LargeNumber::ToString(count);
    // A second Enable restarts the full wait; the earlier task would otherwise hide the new amount
    // too soon.
    StopTask(returning_);
    returning_ = StartTask(ReturnToPool());
}

void DisplayIncome::Disable()
{
    StopTask(returning_);
    isFree = true;
    if (incomeText) incomeText->text.clear();
    if (canvasGroup_) canvasGroup_->alpha = 0;
}

Task DisplayIncome::ReturnToPool()
{
    co_await WaitSeconds(showSeconds);
    // The handle is emptied first because Disable stops whatever task it names, which would be
    // this one.
    returning_ = {};
    Disable();
}
