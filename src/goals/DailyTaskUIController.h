#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>

class Button;
class DailyTasksUIController;
class IconsDB;
class Image;
class Slider;
class TaskInfo;
class Text;

// One row of the daily tasks screen.
class DailyTaskUIController : public Component {
public:
    static constexpr float kCollectVolume = 0.8f;

    Ref<Image> TaskIcon;
    Ref<Image> TaskRewardIcon;
    Ref<Image> BackgroundImage;
    Ref<Image> RewardClaimedImager;
    Ref<Text> TaskNameText;
    Ref<Text> TaskDescriptionText;
    Ref<Text> RewardText;
    Ref<Text> ProgressText;
    Ref<Text> ClaimRewardText;
    Ref<Button> ClaimRewardButton;
    Ref<Slider> ProgressBar;
    std::string InProgressBackgroundImage;
    std::string CompleteBackgroundImage;
    const IconsDB* iconsDB = nullptr;
    Ref<DailyTasksUIController> screen;
    // The row's place in the daily list: the claim reads the task there when it is pressed.
    int row = 0;

    void Init(const TaskInfo& task, DailyTasksUIController& owner);
    // Pays once: a claimed or unfinished task pays nothing.
    void ClaimReward(TaskInfo& task);

    // The row's texts: the translation of the name, and of the description with the goal ({0}) and the
    // family ({1}) put in.
    static std::string NameOf(const TaskInfo& task);
    static std::string DescriptionOf(const TaskInfo& task);

private:
    void ShowClaimed(bool claimed);
};
