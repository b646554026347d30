/*
 * Fills and shows a popup for an unlocked achievement, then closes it after a delay.
 * InitializeNewPopup sets the content, calls Open and starts CloseAfterDelay. isEnabled tells
 * whether the popup is open, and isCloseDelayIsPlaying keeps a second timer from starting.
 */
#include "goals/NewCellPopup.h"

#include "core/RuntimeDB.h"
#include "goals/AchievementElement.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SceneSingleton.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "ui/AudioController.h"
#include "ui/LocalizationService.h"

namespace {
bool TutorialRunning()
{
    // With no local user the tutorial counts as not running, so the popup may show.
    if (!RuntimeDB::localUser) return false;
    return RuntimeDB::localUser->userProgress.TutorialProgress.IsRunning();
}
} // namespace

void NewCellPopup::Awake()
{
    if (!RegisterSceneSingleton(Instance, this, DuplicateRemoval::Component)) return;
    if (!canvas) canvas = gameObject().GetComponentInChildren<Canvas>(true);
    if (canvas) canvas->SetEnabled(false);
    if (!animator) animator = gameObject().GetComponentInChildren<Animator>(true);
}

void NewCellPopup::OnDestroy()
{
    // A duplicate being destroyed must not clear the registration of the instance in use.
    if (Instance.get() == this) Instance.reset();
}

void NewCellPopup::InitializeNewPopup(const AchievementElement& achievement)
{
    if (TutorialRunning()) return;
    AudioController::PlayOneShotByTypeUI(SoundType::upgrade, kAnnounceVolume, HapticType::Selection);
    const bool isMob = achievement.AchievementType == AchievementType::MobDefeated ||
                       achievement.AchievementType == AchievementType::ChapterUnlocked;
    SetCellSprite(pictureOf ? pictureOf(achievement) : std::string(), isMob);
    SetDescription(descriptionOf ? descriptionOf(achievement) : achievement.achievementRequirement);
    if (title) title->text = LocalizationService::GetTranslate(kTitleKey) + ":";
    Open();
    // An achievement arriving during the wait replaces the content but keeps the running timer:
    // one shown 1.5 seconds in still closes at 2.
    if (!isCloseDelayIsPlaying && isEnabled) StartTask(CloseAfterDelay());
}

Task NewCellPopup::CloseAfterDelay()
{
    isCloseDelayIsPlaying = true;
    auto wait = WaitSeconds(kAutoCloseSeconds); // named: see WaitUntil
    co_await wait;
    // The popup may have been closed during the wait; a second Close would repeat the trigger and
    // sound.
    if (isEnabled) Close();
    isCloseDelayIsPlaying = false;
}

void NewCellPopup::Open()
{
    isEnabled = true;
    Animate(kShowTrigger, true);
    AudioController::PlayOneShotByTypeUI(SoundType::upgrade, kShowHideVolume, HapticType::Selection);
}

void NewCellPopup::Close()
{
    isEnabled = false;
    Animate(kHideTrigger, false);
    AudioController::PlayOneShotByTypeUI(SoundType::upgrade, kShowHideVolume, HapticType::Selection);
}

void NewCellPopup::Animate(const char* trigger, bool canvasOn)
{
    if (animator) animator->SetTrigger(trigger);
    // Switches the canvas directly only when no clip matches the trigger; otherwise its visibility
    // is left to the animation.
    if ((!animator || !animator->HasClip(trigger)) && canvas) canvas->SetEnabled(canvasOn);
}

void NewCellPopup::SetCellSprite(const std::string& sprite, bool isMob)
{
    if (image) {
        // The two images are switched in opposition, so with both set exactly one is active.
        image->gameObject().SetActive(!isMob);
        image->sprite = sprite;
    }
    if (_mobImage) {
        _mobImage->gameObject().SetActive(isMob);
        _mobImage->sprite = sprite;
    }
}

void NewCellPopup::SetDescription(const std::string& text)
{
    if (description) description->text = text;
}
