/*
 * Chooses between two sprite names on each update, doing nothing while either reference is unset.
 */
#include "scenes/DisabledButtonSprite.h"

#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

void DisabledButtonSprite::Update()
{
    if (button && picture) picture->sprite = button->IsInteractable() ? normalSprite : disabledSprite;
}
