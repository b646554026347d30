#include "ui/NewPopupCanvas.h"

#include "board/MobPicture.h"
#include "board/MobsDatabase.h"
#include "core/EnumExtensions.h"
#include "core/RuntimeDB.h"
#include "core/Utf8.h"
#include "platform/GameObject.h"
#include "platform/SceneSingleton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialManager.h"
#include "ui/AudioController.h"

void NewPopupCanvas::Awake()
{
    CanvasController::Awake();
    if (!RegisterSceneSingleton(Instance, this, DuplicateRemoval::Component)) return;
    if (okButton) okButton->SetOnlyListener([this] { Ok(); });
}

void NewPopupCanvas::OnDestroy()
{
    if (Instance.get() == this) Instance.reset();
}

void NewPopupCanvas::InitializeNewPopup(const MobSO& mob)
{
    // Armed once, not once per pop-up: a second kill in the tutorial must not skip four steps.
    if (TutorialManager::Instance) skipsTutorialSteps_ = true;
    AudioController::PlayOneShotByTypeUI(SoundType::upgrade, kUpgradeVolume);
    const auto& catalogue = MobsDatabase::Instance();
    const MobSO* current = catalogue ? catalogue->GetActiveMob() : nullptr;
    if (image && current) image->sprite = MobPicture::SpriteId(*current);
    if (description) description->text = Utf8::ToUpper(EnumExtensions::GetName(mob.MobType));
    Open();
}

void NewPopupCanvas::Ok()
{
    // One gem for each pop-up: presses while it closes, or after, pay nothing.
    if (!isEnabled) return;
    if (RuntimeDB::localUser) {
        auto& gems = RuntimeDB::localUser->currency.Gems;
        gems.SetValue(gems.Value() + kOkGems);
        RuntimeDB::SaveUser();
    }
    if (skipsTutorialSteps_) {
        TutorialManager::Notify(TutorialManager::OnSkipFirstStep);
        TutorialManager::Notify(TutorialManager::OnSkipLastStep);
    }
    Close();
}
