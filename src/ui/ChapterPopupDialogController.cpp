/*
 * Fills and opens the pop-up for a refused merge: the picture comes from the refused mob, the
 * family name from the catalogue's active mob. Start must have stored the authored description
 * before the first fill.
 */
#include "ui/ChapterPopupDialogController.h"

#include "board/MobPicture.h"
#include "board/MobsDatabase.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "ui/AudioController.h"
#include "ui/LocalizationService.h"

void ChapterPopupDialogController::Start()
{
    if (description) defaultText = description->text;
}

void ChapterPopupDialogController::InitializePopup(const MobSO& mob)
{
    AudioController::PlayOneShotByTypeUI(SoundType::failure, kFailureVolume, HapticType::RigidImpact);
    const auto& catalogue = MobsDatabase::Instance();
    if (mobImage && catalogue) mobImage->sprite = MobPicture::SpriteId(catalogue->GetMobImage(mob.id()));
    const MobSO* current = catalogue ? catalogue->GetActiveMob() : nullptr;
    // Without a catalogue or an active mob the family falls back to None.
    SetDescription(current ? current->MobType : MobType::None);
    Open();
}

void ChapterPopupDialogController::SetDescription(MobType family)
{
    // Built from the authored text each time, so repeated refusals do not pile up family names.
    if (description) description->text = defaultText + LocalizationService::FamilyName(family);
}
