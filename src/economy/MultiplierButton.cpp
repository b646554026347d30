/*
 * Hooks the button on the same object to a press that raises OnMultiplierChange. A press does not
 * mark the button as chosen; that is left to SetChosen.
 */
#include "economy/MultiplierButton.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "ui/AudioController.h"

void MultiplierButton::Awake()
{
    button = GetComponent<Button>();
    if (!button) return;
    Ref<MultiplierButton> self(this);
    button->onClick.AddListener([self] {
        if (self) self->Multiplier();
    });
}

void MultiplierButton::Multiplier()
{
    AudioController::PlayOneShotByTypeUI(SoundType::none, kSoundVolume, HapticType::Selection);
    if (OnMultiplierChange.HasListeners()) OnMultiplierChange.Raise(multiplierCount);
}

void MultiplierButton::SetChosen(bool chosen)
{
    chosen_ = chosen;
    // With no chosenSprite the picture stays as it is and only the flag changes.
    if (background && !chosenSprite.empty()) background->sprite = chosen ? chosenSprite : restingSprite;
}
