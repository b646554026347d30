/*
 * Shows the player's gems, level and experience, and redraws all of them on any change it listens
 * to. Start hooks one update handler to level-ups, level changes, added experience and the wallet,
 * then draws once. UpdateUI reads everything afresh from the player record, so the handlers pass
 * no values and their order does not matter.
 */
#include "economy/UserInfoController.h"

#include "board/GameManager.h"
#include "core/LargeNumber.h"
#include "core/RuntimeDB.h"
#include "core/records/UserLevel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

void UserInfoController::Start()
{
    // Gives the bar the same scale as the remainder from CalculateUserLevel. It is set once, so a
    // later change of maxExperienceCount does not reach the bar.
    if (ExperienceSlider) ExperienceSlider->maxValue = static_cast<float>(maxExperienceCount);
    Ref<UserInfoController> self(this);
    auto update = [self] {
        if (self) self->UpdateUI();
    };
    levelUp_ = GameManager::onLevelUp.Subscribe(update);
    levelChange_ = GameManager::OnUserLevelChange.Subscribe(update);
    if (RuntimeDB::localUser) {
        User& user = *RuntimeDB::localUser;
        expAdded_ = user.userProgress.Level.onExpAdded.Subscribe(update);
        // The wallet's values hold one listener each: this read-out takes it over.
        user.currency.Gems.OnValueChange(update);
        user.currency.Coins.OnValueChange(update);
    }
    // The handlers run on changes only; this call fills in the starting values.
    UpdateUI();
}

void UserInfoController::UpdateUI()
{
    if (!RuntimeDB::localUser) return;
    const User& user = *RuntimeDB::localUser;
    const UserLevel& level = user.userProgress.Level;
    if (UserGemsText) UserGemsText->text = LargeNumber::ToString(user.currency.Gems.Value());
    if (UserLevelText) UserLevelText->text = std::to_string(level.userLevel);
    if (UserExperienceText) UserExperienceText->text = ExperienceText(level);
    if (ExperienceSlider) ExperienceSlider->SetValue(static_cast<float>(CalculateUserLevel()));
}

std::string UserInfoController::ExperienceText(const UserLevel& level)
{
    // Whole points only: "299 / 300" until the level is really reached, never a rounded "300 / 300".
    const double next = (static_cast<double>(level.userLevel) + 1) * UserLevel::kExperiencePerLevel;
    // The level is cast to double before 1 is added, so the target is worked out in double
    // throughout.
    return LargeNumber::ToString(std::floor(level.userExperience)) + " / " + LargeNumber::ToString(next);
}

double UserInfoController::CalculateUserLevel() const
{
    // A zero divisor would make fmod return NaN, so a count of zero or less gives an empty bar.
    if (!RuntimeDB::localUser || maxExperienceCount <= 0) return 0;
    // With the default count of 100, experience 215 gives 15, and 300 gives 0: the bar starts
    // over.
    return std::fmod(RuntimeDB::localUser->userProgress.Level.userExperience, maxExperienceCount);
}
