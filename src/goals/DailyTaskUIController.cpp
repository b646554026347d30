/*
 * Shows one daily task in a reusable row and pays its reward. Init sets the icons, texts, bar and
 * button from the task, and gives the button a listener only when the task is complete. A press
 * looks the task up again in the user's list and hands it to ClaimReward, which pays, marks it
 * claimed, updates the row and saves. The owning screen has to keep the row number in step with
 * the list.
 */
#include "goals/DailyTaskUIController.h"

#include "core/EnumExtensions.h"
#include "core/LargeNumber.h"
#include "core/RuntimeDB.h"
#include "core/records/User.h"
#include "goals/DailyTasksUIController.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "ui/AudioController.h"
#include "ui/IconsDB.h"
#include "ui/LocalizationService.h"

#include <algorithm>
#include <cmath>

namespace {
void Replace(std::string& text, const std::string& mark, const std::string& with)
{
    // The search goes on after the inserted text, so a replacement that contains the mark itself
    // can't loop forever.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
        text.replace(at, mark.size(), with);
}

std::string Whole(double value)
{
    if (!std::isfinite(value)) return "0";
    // The clamp keeps the value within long long before the cast. Rounding down means 9.9 of 10
    // shows as 9, so the text doesn't reach the goal early.
    return std::to_string(static_cast<long long>(std::floor(std::clamp(value, -9e18, 9e18))));
}
} // namespace

std::string DailyTaskUIController::NameOf(const TaskInfo& task)
{
    return LocalizationService::GetTranslate(task.Name());
}

std::string DailyTaskUIController::DescriptionOf(const TaskInfo& task)
{
    std::string text = LocalizationService::GetTranslate(task.Description());
    Replace(text, "{0}", LargeNumber::ToString(task.GoalCount()));
    Replace(text, "{1}", LocalizationService::FamilyName(task.MobType()));
    return text;
}

void DailyTaskUIController::Init(const TaskInfo& task, DailyTasksUIController& owner)
{
    screen = &owner;
    if (iconsDB) {
        if (TaskIcon) TaskIcon->sprite = iconsDB->GetIconByID(task.Icon());
        if (TaskRewardIcon) TaskRewardIcon->sprite = iconsDB->GetIconByID(task.Reward().Icon());
    }
    if (BackgroundImage)
        BackgroundImage->sprite = task.IsComplete() ? CompleteBackgroundImage : InProgressBackgroundImage;
    if (TaskNameText) TaskNameText->text = NameOf(task);
    if (TaskDescriptionText) TaskDescriptionText->text = DescriptionOf(task);
    const Currency& reward = task.Reward().Currency();
    if (RewardText)
        RewardText->text = LargeNumber::ToString(reward.Coins.Value() > 0 ? reward.Coins.Value() : reward.Gems.Value());
    const double goal = task.GoalCount();
    // Progress past the goal is cut to it: 130 of 100 reads "100/100".
    if (ProgressText) ProgressText->text = Whole(std::min(task.ProgressCount(), goal)) + "/" + Whole(goal);
    if (ProgressBar) {
        // A goal of 0 is done at once: a full bar rather than a division by nothing.
        ProgressBar->maxValue = goal > 0 ? static_cast<float>(goal) : 1.0f;
        ProgressBar->SetValueWithoutNotify(goal > 0 ? static_cast<float>(task.ProgressCount()) : 1.0f);
    }
    if (ClaimRewardButton) {
        // Cleared for unfinished tasks as well, or a reused row would keep the claim of the task
        // it showed before.
        ClaimRewardButton->onClick.Clear();
        if (task.IsComplete()) {
            Ref<DailyTaskUIController> self(this);
            ClaimRewardButton->SetOnlyListener([self] {
                if (!self || !RuntimeDB::localUser) return;
                // The task is looked up at the press rather than captured, because a renewal
                // replaces the list and would leave a captured reference dangling.
                auto& tasks = RuntimeDB::localUser->userProgress.Tasks.DailyTasksProgress.Tasks;
                if (self->row >= 0 && self->row < static_cast<int>(tasks.size())) self->ClaimReward(tasks[self->row]);
            });
        }
    }
    // Every state is set afresh: a row that showed a claimed task may show a new one now.
    ShowClaimed(task.Reward().IsClaimed());
    // ShowClaimed(false) does not bring the button back, so an unclaimed task sets it here,
    // visible only when complete.
    if (ClaimRewardButton && !task.Reward().IsClaimed()) ClaimRewardButton->gameObject().SetActive(task.IsComplete());
}

void DailyTaskUIController::ClaimReward(TaskInfo& task)
{
    // Checked again here, so that a second press can't pay twice.
    if (!task.IsComplete() || task.Reward().IsClaimed()) return;
    AudioController::PlayOneShotByTypeUI(SoundType::collect, kCollectVolume, HapticType::Success);
    task.Reward().GetReward();
    task.Reward().SetIsClaimed(true);
    ShowClaimed(true);
    // Saved after both the payment and the mark, so the two are written together.
    RuntimeDB::SaveUser();
}

void DailyTaskUIController::ShowClaimed(bool claimed)
{
    if (claimed && ClaimRewardButton) ClaimRewardButton->gameObject().SetActive(false);
    if (RewardClaimedImager) RewardClaimedImager->gameObject().SetActive(claimed);
}
