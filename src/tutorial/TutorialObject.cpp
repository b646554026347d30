/*
 * Runs the panel of one tutorial step. Start fills in copied labels, holds back the listed objects
 * and buttons and may press the target button at once; GoNextStep releases them, advances the
 * manager and then presses the target if Start has not.
 */
#include "tutorial/TutorialObject.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialManager.h"

void TutorialObject::Start()
{
    CopyText();
    SetActiveObjects(false);
    if (isEarlyCall) EarlyCall();
}

void TutorialObject::CopyText()
{
    for (const CopyTextInfo& info : copyTextInfo) {
        if (!info.targetText || !info.toCopiedText) continue;
        if (const Text* source = info.targetText->GetComponent<Text>()) info.toCopiedText->text = source->text;
    }
}

void TutorialObject::SetActiveObjects(bool state)
{
    for (const auto& object : activeObjects)
        if (object) object->SetActive(state);
    for (const auto& button : disableButtons)
        if (button) button->interactable = state;
    // The cover follows this panel's own setting and ignores state, so releasing the objects does
    // not by itself uncover the board.
    if (TutorialManager::Instance) TutorialManager::Instance->CoverBoard(disableRaycast);
}

void TutorialObject::EarlyCall()
{
    if (targetButton) targetButton->Click();
}

void TutorialObject::GoNextStep()
{
    // Kept before the tutorial moves on: its end may remove this panel with it.
    const Ref<Button> target = targetButton;
    const bool early = isEarlyCall;
    SetActiveObjects(true);
    if (TutorialManager::Instance) TutorialManager::Instance->NextStepTutorial();
    if (!early && target) target->Click();
}
