/*
 * Opens and closes a panel, keeping its flag, its hold on the board, its input gate and its canvas
 * in step. Awake fills in the references that were not set and wires the buttons to the virtual
 * Open and Close, so a derived panel's override runs on a press.
 */
#include "ui/CanvasController.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "ui/AudioController.h"

void CanvasController::Awake()
{
    if (!canvas) canvas = gameObject().GetComponentInChildren<Canvas>(true);
    if (canvas) canvas->SetEnabled(false);
    if (!animator) animator = gameObject().GetComponentInChildren<Animator>(true);
    if (!inputGate) inputGate = GetComponent<CanvasGroup>();
    if (!inputGate) inputGate = &gameObject().AddComponent<CanvasGroup>();
    Ref<CanvasController> self(this);
    if (openButton)
        openButton->onClick.AddListener([self] {
            if (self) self->Open();
        });
    if (closeButton)
        closeButton->onClick.AddListener([self] {
            if (self) self->Close();
        });
    if (backgroundCloseButton)
        backgroundCloseButton->onClick.AddListener([self] {
            if (self) self->Close();
        });
}

void CanvasController::Open()
{
    // Reopening an open panel runs a full Close first, including a derived panel's override and
    // the close sound.
    if (isEnabled) Close();
    isEnabled = true;
    openCover_.Set(true);
    if (inputGate) inputGate->interactable = true;
    Animate(kShowTrigger, true);
    AudioController::PlayOneShotByTypeUI(SoundType::open, kSoundVolume, HapticType::Selection);
}

void CanvasController::Close()
{
    isEnabled = false;
    openCover_.Set(false);
    if (inputGate) inputGate->interactable = false;
    Animate(kHideTrigger, false);
    AudioController::PlayOneShotByTypeUI(SoundType::close, kSoundVolume, HapticType::Selection);
}

void CanvasController::Animate(const char* trigger, bool canvasOn)
{
    if (animator) animator->SetTrigger(trigger);
    // With a clip the canvas is left to the animation; switching it off here would cut the hide
    // animation short.
    if ((!animator || !animator->HasClip(trigger)) && canvas) canvas->SetEnabled(canvasOn);
}

void CanvasController::EnableRaycasts()
{
    // Releases only the hold taken by DisableRaycasts; an open panel still covers the board
    // through openCover_, and Close does not release this one.
    eventCover_.Set(false);
}

void CanvasController::DisableRaycasts()
{
    eventCover_.Set(true);
}
