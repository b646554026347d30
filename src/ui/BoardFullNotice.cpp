/*
 * Shows a text for a limited time after a board-full event. Start hides the text and subscribes;
 * each event plays the sound and sets the countdown that Update runs down.
 */
#include "ui/BoardFullNotice.h"

#include "board/MobCellsController.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "ui/AudioController.h"
#include "ui/LocalizationService.h"

void BoardFullNotice::Start()
{
    if (text) text->gameObject().SetActive(false);
    Ref<BoardFullNotice> self(this);
    full_ = MobCellsController::OnBoardFull.Subscribe([self] {
        if (self) self->Show();
    });
}

void BoardFullNotice::Show()
{
    AudioController::PlayOneShotByTypeUI(SoundType::failure, kFailureVolume, HapticType::Selection);
    if (!text) return;
    text->text = LocalizationService::GetTranslate(kTextKey);
    text->gameObject().SetActive(true);
    // Set, not added: an event with 1 second left gives 2.5 seconds again, not 3.5.
    left_ = kShowSeconds;
}

void BoardFullNotice::Update()
{
    if (left_ <= 0) return;
    left_ -= Time::deltaTime();
    if (left_ <= 0 && text) text->gameObject().SetActive(false);
}
