/*
 * Shows the new-mob popup and pays its gems, by the OK button or by a rewarded advert.
 * InitializeNewPopup marks the OK gem as owed, and okGemOwed_ then makes sure that OK, closing, a
 * checkpoint save and the advert pay it only once between them.
 */
#include "ui/NewPopupCanvas.h"

#include "board/MobPicture.h"
#include "board/MobSO.h"
#include "board/MobsDatabase.h"
#include "board/TutorialGate.h"
#include "core/RuntimeDB.h"
#include "core/Utf8.h"
#include "platform/GameObject.h"
#include "platform/SceneSingleton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "ui/AudioController.h"
#include "ui/LocalizationService.h"

#include <cctype>

void NewPopupCanvas::Awake()
{
    CanvasController::Awake();
    // A duplicate stops here, before it can add listeners that would pay as well.
    if (!RegisterSceneSingleton(Instance, this, DuplicateRemoval::Component)) return;
    Ref<NewPopupCanvas> self(this);
    if (okButton)
        okButton->onClick.AddListener([self] {
            if (self) self->PayOkGem();
            onOkPressed.Raise();
        });
    if (getx3Button)
        getx3Button->onClick.AddListener([self] {
            if (!self) return;
            self->showRewardedAd.Invoke([self] {
                // Three in all, whether or not the OK gem was paid meanwhile.
                const bool owed = self && self->okGemOwed_;
                // Cleared before Close, which would otherwise pay the OK gem on top of the
                // advert's full amount.
                if (self) self->okGemOwed_ = false;
                AddGems(owed ? kAdvertGems : kAdvertGems - kOkGems);
                if (self) self->Close();
            });
        });
    // The checkpoint's own save follows. A record in the tutorial is not kept across a restart anyway.
    checkpoint_ = RuntimeDB::OnCheckpointSave.Subscribe([self] {
        // Passes false because a save is already under way; the gem only has to be in the wallet
        // before it is written.
        if (self && !TutorialGate::Running()) self->PayOkGem(false);
    });
}

void NewPopupCanvas::AddGems(double gems, bool save)
{
    // Without a player record nothing is added or saved.
    if (!RuntimeDB::localUser) return;
    auto& wallet = RuntimeDB::localUser->currency;
    wallet.Gems.SetValue(wallet.Gems.Value() + gems);
    if (save) RuntimeDB::SaveUser();
}

void NewPopupCanvas::PayOkGem(bool save)
{
    if (!okGemOwed_) return;
    // Cleared before paying, so a call that comes back here during the save finds nothing owed.
    okGemOwed_ = false;
    AddGems(kOkGems, save);
}

void NewPopupCanvas::Close()
{
    // Leaving the popup without pressing OK still earns the gem; after OK this does nothing.
    PayOkGem();
    CanvasController::Close();
}

void NewPopupCanvas::InitializeNewPopup(const MobSO& mob)
{
    AudioController::PlayOneShotByTypeUI(SoundType::upgrade, kRaiseVolume, HapticType::Selection);
    const auto& catalogue = MobsDatabase::Instance();
    if (const MobSO* current = catalogue ? catalogue->GetActiveMob() : nullptr; current && image)
        image->sprite = MobPicture::SpriteId(*current);
    if (description) description->text = Utf8::ToUpper(LocalizationService::FamilyName(mob.MobType));
    // No advert while the tutorial runs: the advertising SDK starts only at its end.
    const bool tutorialRunning =
        RuntimeDB::localUser && RuntimeDB::localUser->userProgress.TutorialProgress.IsRunning();
    if (getx3Button) getx3Button->gameObject().SetActive(showRewardedAd.IsSet() && !tutorialRunning);
    // Set before Open, so the gem is already owed when the popup appears.
    okGemOwed_ = true;
    Open();
}
