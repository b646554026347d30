#include "goals/AchievementDescription.h"

#include "core/RuntimeDB.h"
#include "core/records/User.h"
#include "goals/AchievementElement.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace {
// Held and still waiting for its reward.
bool Claimable(int index)
{
    bool rewarded = false;
    return RuntimeDB::localUser && RuntimeDB::localUser->userProgress.Achievements.HaveAchievement(index, rewarded) &&
           !rewarded;
}

void AddGems(double gems)
{
    auto& wallet = RuntimeDB::localUser->currency;
    wallet.Gems.SetValue(wallet.Gems.Value() + gems);
}
} // namespace

void AchievementDescription::Awake()
{
    gameObject().SetActive(false);
}

// An open description shows the next node pressed in its place: no need to close it first.
void AchievementDescription::Open(const AchievementElement& element)
{
    if (image) {
        const bool isMob = element.AchievementType == AchievementType::MobDefeated ||
                           element.AchievementType == AchievementType::ChapterUnlocked;
        const float scale = isMob ? kMobPictureScale : 1.0f;
        image->transform().localScale = {scale, scale, 1};
        image->sprite = element.sprite;
    }
    if (description) description->text = element.ShownDescription();
    gameObject().SetActive(true);
    isEnabled = true;

    bool rewarded = false;
    const bool held = RuntimeDB::localUser &&
                      RuntimeDB::localUser->userProgress.Achievements.HaveAchievement(element.index, rewarded);
    // A node not held offers nothing: its buttons must not claim for the node shown before.
    if (_rewardContainer) _rewardContainer->SetActive(held && !rewarded);
    if (!held) return;
    const int index = element.index;
    Ref<AchievementDescription> self(this);
    if (_getRewardButton)
        _getRewardButton->SetOnlyListener([self, index] {
            if (self) self->GetReward(index);
        });
    if (_getRewardX3Button) {
        _getRewardX3Button->gameObject().SetActive(showRewardedAd.IsSet() && (!advertsOn || advertsOn()));
        _getRewardX3Button->SetOnlyListener([self, index] {
            if (self) self->GetRewardX3(index);
        });
    }
    SetClaimsInteractable(!advertPending_);
}

void AchievementDescription::GetReward(int achievementIndex)
{
    if (!Claimable(achievementIndex)) return;
    RuntimeDB::localUser->userProgress.Achievements.RewardAchievement(achievementIndex);
    AddGems(kRewardGems);
    RuntimeDB::SaveUser();
    if (_rewardContainer) _rewardContainer->SetActive(false);
}

void AchievementDescription::GetRewardX3(int achievementIndex)
{
    if (advertPending_ || !Claimable(achievementIndex) || !showRewardedAd.IsSet() || (advertsOn && !advertsOn()))
        return;
    advertPending_ = true;
    SetClaimsInteractable(false);
    Ref<AchievementDescription> self(this);
    showRewardedAd.Invoke([self, achievementIndex] {
        if (self) {
            self->advertPending_ = false;
            self->SetClaimsInteractable(true);
        }
        // The reward may come after the plain claim of the same node: then it pays nothing.
        if (!Claimable(achievementIndex)) return;
        for (int i = 0; i < kAdvertRepeats; ++i) AddGems(kRewardGems);
        if (self) {
            self->GetReward(achievementIndex);
        } else {
            RuntimeDB::localUser->userProgress.Achievements.RewardAchievement(achievementIndex);
            AddGems(kRewardGems);
            RuntimeDB::SaveUser();
        }
    });
}

void AchievementDescription::Close()
{
    gameObject().SetActive(false);
    isEnabled = false;
    // An advert that never pays must not keep the claims switched off for good.
    advertPending_ = false;
    SetClaimsInteractable(true);
}

void AchievementDescription::SetClaimsInteractable(bool interactable)
{
    if (_getRewardButton) _getRewardButton->interactable = interactable;
    if (_getRewardX3Button) _getRewardX3Button->interactable = interactable;
}
