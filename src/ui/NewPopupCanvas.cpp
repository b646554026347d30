#include "ui/NewPopupCanvas.h"

#include "board/MobPicture.h"
#include "board/MobSO.h"
#include "board/MobsDatabase.h"
#include "core/EnumExtensions.h"
#include "core/RuntimeDB.h"
#include "platform/GameObject.h"
#include "platform/SceneSingleton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialManager.h"
#include "ui/AudioController.h"

#include <cctype>

void NewPopupCanvas::Awake()
{
    CanvasController::Awake();
    if (!RegisterSceneSingleton(Instance, this, DuplicateRemoval::Component)) return;
    // A press during the fade-out is refused by the panel, so OK pays once per pop-up.
    if (okButton) okButton->onClick.AddListener([] { AddGems(kOkGems); });
    Ref<NewPopupCanvas> self(this);
    if (getx3Button)
        getx3Button->onClick.AddListener([self] {
            if (!self) return;
            self->showRewardedAd.Invoke([self] {
                AddGems(kAdvertGems);
                if (self) self->Close();
            });
        });
}

void NewPopupCanvas::AddGems(double gems)
{
    if (!RuntimeDB::localUser) return;
    auto& wallet = RuntimeDB::localUser->currency;
    wallet.Gems.SetValue(wallet.Gems.Value() + gems);
    RuntimeDB::SaveUser();
}

void NewPopupCanvas::InitializeNewPopup(const MobSO& mob)
{
    if (TutorialManager::Instance && okButton)
        okButton->onClick.AddListener([] {
            TutorialManager::Notify(TutorialManager::OnSkipFirstStep);
            TutorialManager::Notify(TutorialManager::OnSkipLastStep);
        });
    AudioController::PlayOneShotByTypeUI(SoundType::upgrade, kRaiseVolume, HapticType::Selection);
    const auto& catalogue = MobsDatabase::Instance();
    if (const MobSO* current = catalogue ? catalogue->GetActiveMob() : nullptr; current && image)
        image->sprite = MobPicture::SpriteId(*current);
    if (description) {
        std::string family(EnumExtensions::GetName(mob.MobType));
        for (char& c : family) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        description->text = family;
    }
    // No advert while the tutorial runs: the advertising SDK starts only at its end.
    const bool tutorialRunning =
        RuntimeDB::localUser && RuntimeDB::localUser->userProgress.TutorialProgress.IsRunning();
    if (getx3Button) getx3Button->gameObject().SetActive(showRewardedAd.IsSet() && !tutorialRunning);
    Open();
}
