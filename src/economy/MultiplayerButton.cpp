/*
 * Hooks the button on the same object to a press handler, which gives selection feedback and then
 * raises OnMultiplayerChange with multiplierCount.
 */
#include "economy/MultiplayerButton.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "ui/AudioController.h"

void MultiplayerButton::Awake()
{
    button = GetComponent<Button>();
    // Without a Button no listener is added, and only a direct call to Multiplayer raises the
    // event.
    if (!button) return;
    Ref<MultiplayerButton> self(this);
    button->onClick.AddListener([self] {
        if (self) self->Multiplayer();
    });
}

void MultiplayerButton::Multiplayer()
{
    AudioController::PlayOneShotByTypeUI(SoundType::none, kSoundVolume, HapticType::Selection);
    if (OnMultiplayerChange.HasListeners()) OnMultiplayerChange.Raise(multiplierCount);
}

void MultiplayerButton::SetChosen(bool chosen)
{
    chosen_ = chosen;
    if (background && !chosenSprite.empty()) background->sprite = chosen ? chosenSprite : restingSprite;
}
