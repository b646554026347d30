/*
 * Asks the tutorial for its next step at the first press of a button, which Awake looks up on the
 * same component's object if none is set.
 */
#include "tutorial/TutorialHelpObject.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "tutorial/TutorialManager.h"

void TutorialHelpObject::Awake()
{
    if (!button) button = GetComponent<Button>();
    Ref<TutorialHelpObject> self(this);
    if (button)
        button->onClick.AddListener([self] {
            if (self) self->ClickAction();
        });
}

void TutorialHelpObject::ClickAction()
{
    // A press while no tutorial is live does not use up the single press.
    if (isPressed || !TutorialManager::Instance) return;
    isPressed = true;
    TutorialManager::Instance->NextStepTutorial();
}
